#include "midi/protocol/MidiMessageQueue.h"

#include <gtest/gtest.h>
#include <thread>

namespace
{
CQJEMidiMessage message(uint8_t marker)
{
    const uint8_t bytes[] = {0xF0, marker, 0xF7};
    return CQJEMidiMessage(bytes, 3);
}
} // namespace

TEST(MidiMessageQueueTest, KeepsArrivalOrder)
{
    midi::MidiMessageQueue queue;
    CQJEMidiMessage taken;
    EXPECT_FALSE(queue.Pop(taken));
    for (uint8_t i = 1; i <= 3; ++i)
        queue.Push(message(i));
    EXPECT_EQ(queue.Count(), 3);
    for (uint8_t i = 1; i <= 3; ++i)
    {
        ASSERT_TRUE(queue.Pop(taken));
        EXPECT_EQ(*taken.GetData(1), i);
    }
    EXPECT_EQ(queue.Count(), 0);
}

TEST(MidiMessageQueueTest, AWaitEndsWhenAMessageArrivesOrTheTimeIsUp)
{
    midi::MidiMessageQueue queue;
    EXPECT_FALSE(queue.WaitForMessage(20));

    std::thread sender(
        [&queue]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            queue.Push(message(9));
        });
    // Far longer than the sender needs: the wait must end on arrival, not time out.
    EXPECT_TRUE(queue.WaitForMessage(60000));
    sender.join();
    CQJEMidiMessage taken;
    ASSERT_TRUE(queue.Pop(taken));
    EXPECT_EQ(*taken.GetData(1), 9);
}

TEST(MidiMessageQueueTest, AFloodKeepsOnlyTheNewestMessages)
{
    midi::MidiMessageQueue queue;
    const int flood = midi::MidiMessageQueue::maximumCount + 100;
    for (int i = 0; i < flood; ++i)
        queue.Push(message(static_cast<uint8_t>(i & 0x7F)));
    EXPECT_EQ(queue.Count(), midi::MidiMessageQueue::maximumCount);
    CQJEMidiMessage taken;
    ASSERT_TRUE(queue.Pop(taken));
    EXPECT_EQ(*taken.GetData(1), 100 & 0x7F);
}
