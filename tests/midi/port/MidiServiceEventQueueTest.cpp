#include "midi/port/MidiServiceEventQueue.h"

#include "midi/port/MidiInputPort.h"

#include <atomic>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace
{

// An input whose device is one end of a socket pair, read by the queue's taker.
// Given a queue, it posts each byte read as a short message event.
class SocketPairInput : public midi::MidiDeviceConnection
{
public:
    explicit SocketPairInput(int descriptor, midi::MidiServiceEventQueue* target = nullptr)
        : end(descriptor), events(target)
    {
    }
    ~SocketPairInput() override { ::close(end); }
    bool send(const uint8_t*, size_t) override { return false; }
    int inputDescriptor() const override { return end; }
    bool readInput() override
    {
        uint8_t bytes[64];
        const auto count = ::read(end, bytes, sizeof(bytes));
        for (ssize_t i = 0; events != nullptr && i < count; ++i)
        {
            midi::MidiServiceEvent event;
            event.kind = midi::MidiServiceEvent::Kind::inputData;
            event.shortMessage = bytes[i];
            events->post(event);
        }
        return count > 0;
    }

private:
    int end;
    midi::MidiServiceEventQueue* events;
};

midi::MidiServiceEvent shortEvent(uint32_t message)
{
    midi::MidiServiceEvent event;
    event.kind = midi::MidiServiceEvent::Kind::inputData;
    event.shortMessage = message;
    return event;
}

// A queue whose taker counts the events it takes until it is told to quit.
class WatchingQueueTest : public ::testing::Test
{
protected:
    WatchingQueueTest()
    {
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        taker = std::thread(
            [this]
            {
                while (queue.take().kind != midi::MidiServiceEvent::Kind::quit)
                    ++taken;
            });
    }
    ~WatchingQueueTest() override
    {
        queue.post(midi::MidiServiceEvent{});
        taker.join();
        ::close(ends[1]);
    }

    // Lets the taker fall asleep waiting on the input.
    static void letTakerSleep() { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }

    int ends[2] = {-1, -1};
    midi::MidiServiceEventQueue queue;
    std::atomic<int> taken{0};
    std::thread taker;
};

} // namespace

TEST_F(WatchingQueueTest, AClosedInputIsLetGoWhileTheTakerSleeps)
{
    {
        midi::MidiInputPort port(queue);
        ASSERT_TRUE(port.setConnection(std::make_unique<SocketPairInput>(ends[0])));
        letTakerSleep();
        EXPECT_EQ(port.close(), midi::midiNoError);
    }
    // The far end sees the hang-up as soon as the close returns, not once the taker
    // has woken: a device node that opens only once must be free to open again.
    pollfd farEnd{ends[1], POLLIN, 0};
    EXPECT_EQ(::poll(&farEnd, 1, 0), 1);
    char byte = 0;
    EXPECT_EQ(::recv(ends[1], &byte, 1, MSG_DONTWAIT), 0);
}

TEST_F(WatchingQueueTest, ALateEventIsTakenWhileFurtherLateEventsKeepComing)
{
    midi::MidiInputPort port(queue);
    ASSERT_TRUE(port.setConnection(std::make_unique<SocketPairInput>(ends[0])));
    letTakerSleep();
    midi::MidiServiceEvent late;
    late.kind = midi::MidiServiceEvent::Kind::outputDone;
    // Each event follows the one before well within the late time; the first must
    // not wait for the stream to end.
    for (int i = 0; i < 1000 && taken.load() == 0; ++i)
    {
        queue.postLate(late);
        std::this_thread::sleep_for(
            std::chrono::milliseconds(midi::MidiServiceEventQueue::lateEventMilliseconds / 5));
    }
    EXPECT_GT(taken.load(), 0);
}

TEST_F(WatchingQueueTest, ABorrowerReadsTheInputItselfAndTheOwnerTakesAgainOnceItIsReturned)
{
    // Without an input to read there is nothing to gain.
    EXPECT_FALSE(queue.borrowTaking());
    midi::MidiInputPort port(queue);
    ASSERT_TRUE(port.setConnection(std::make_unique<SocketPairInput>(ends[0], &queue)));
    letTakerSleep();
    ASSERT_TRUE(queue.borrowTaking());
    EXPECT_TRUE(queue.isTakenByThisThread());
    const uint8_t bytes[] = {1, 2, 3};
    ASSERT_EQ(::write(ends[1], bytes, sizeof(bytes)), 3);
    midi::MidiServiceEvent event;
    for (const uint32_t expected : {1, 2, 3})
    {
        ASSERT_TRUE(queue.takeFor(event, 5000));
        EXPECT_EQ(event.shortMessage, expected);
    }
    EXPECT_FALSE(queue.takeFor(event, 0));
    EXPECT_EQ(taken.load(), 0);

    queue.post(shortEvent(4));
    queue.returnTaking();
    EXPECT_FALSE(queue.isTakenByThisThread());
    EXPECT_FALSE(queue.takeFor(event, 0));
    ASSERT_EQ(::write(ends[1], bytes, 1), 1);
    for (int i = 0; i < 500 && taken.load() < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(taken.load(), 2);
}

TEST_F(WatchingQueueTest, OnlyOneThreadBorrowsAndAQuitEndsTheBorrowForTheOwner)
{
    midi::MidiInputPort port(queue);
    ASSERT_TRUE(port.setConnection(std::make_unique<SocketPairInput>(ends[0], &queue)));
    ASSERT_TRUE(queue.borrowTaking());
    std::thread([this] { EXPECT_FALSE(queue.borrowTaking()); }).join();
    queue.post(shortEvent(1));
    queue.post(midi::MidiServiceEvent{});
    midi::MidiServiceEvent event;
    ASSERT_TRUE(queue.takeFor(event, 0));
    // The owner takes its quit, so its thread can end (the fixture joins it).
    EXPECT_FALSE(queue.takeFor(event, 5000));
    EXPECT_FALSE(queue.isTakenByThisThread());
    taker.join();
    taker = std::thread([] {});
    EXPECT_EQ(taken.load(), 0);
}
