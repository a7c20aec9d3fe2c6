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
class SocketPairInput : public midi::MidiDeviceConnection
{
public:
    explicit SocketPairInput(int descriptor) : end(descriptor) {}
    ~SocketPairInput() override { ::close(end); }
    bool send(const uint8_t*, size_t) override { return false; }
    int inputDescriptor() const override { return end; }
    bool readInput() override
    {
        uint8_t bytes[64];
        return ::read(end, bytes, sizeof(bytes)) > 0;
    }

private:
    int end;
};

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
