/*
 * Checks MidiMessageQueue as a first-in first-out queue of port messages. Pops come in arrival
 * order and a pop on an empty queue returns false. waitForMessage returns true on arrival or false
 * after its timeout, and pushes past maximumCount drop the oldest messages.
 */
#include "midi/protocol/MidiMessageQueue.h"

#include <gtest/gtest.h>
#include <thread>

namespace
{
// Three-byte message whose byte 1, read back through getData(1), is the marker.
midi::MidiPortMessage message(uint8_t marker)
{
    const uint8_t bytes[] = {0xF0, marker, 0xF7};
    return midi::MidiPortMessage(bytes, 3);
}
} // namespace

TEST(MidiMessageQueueTest, KeepsArrivalOrder)
{
    midi::MidiMessageQueue queue;
    midi::MidiPortMessage taken;
    EXPECT_FALSE(queue.pop(taken));
    for (uint8_t i = 1; i <= 3; ++i)
        queue.push(message(i));
    EXPECT_EQ(queue.count(), 3);
    for (uint8_t i = 1; i <= 3; ++i)
    {
        ASSERT_TRUE(queue.pop(taken));
        EXPECT_EQ(*taken.getData(1), i);
    }
    EXPECT_EQ(queue.count(), 0);
}

TEST(MidiMessageQueueTest, AWaitEndsWhenAMessageArrivesOrTheTimeIsUp)
{
    midi::MidiMessageQueue queue;
    // The queue is empty, so the 20 ms wait runs out and returns false.
    EXPECT_FALSE(queue.waitForMessage(20));

    std::thread sender(
        [&queue]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            queue.push(message(9));
        });
    // Far longer than the sender needs: the wait must end on arrival, not time out.
    EXPECT_TRUE(queue.waitForMessage(60000));
    sender.join();
    midi::MidiPortMessage taken;
    ASSERT_TRUE(queue.pop(taken));
    EXPECT_EQ(*taken.getData(1), 9);
}

TEST(MidiMessageQueueTest, AFloodKeepsOnlyTheNewestMessages)
{
    midi::MidiMessageQueue queue;
    // 100 messages over the limit: the first 100, markers 0 to 99, are dropped, so the oldest left
    // carries marker 100.
    const int flood = midi::MidiMessageQueue::maximumCount + 100;
    for (int i = 0; i < flood; ++i)
        queue.push(message(static_cast<uint8_t>(i & 0x7F)));
    EXPECT_EQ(queue.count(), midi::MidiMessageQueue::maximumCount);
    midi::MidiPortMessage taken;
    ASSERT_TRUE(queue.pop(taken));
    EXPECT_EQ(*taken.getData(1), 100 & 0x7F);
}
