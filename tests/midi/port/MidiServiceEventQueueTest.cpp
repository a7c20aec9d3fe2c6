#include "midi/port/MidiServiceEventQueue.h"

#include "midi/port/MidiInputPort.h"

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

} // namespace

TEST(MidiServiceEventQueueTest, AClosedInputIsLetGoWhileTheTakerSleeps)
{
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    midi::MidiServiceEventQueue queue;
    std::thread taker(
        [&queue]
        {
            while (queue.take().kind != midi::MidiServiceEvent::Kind::quit)
            {
            }
        });
    {
        midi::MidiInputPort port(queue);
        ASSERT_TRUE(port.setConnection(std::make_unique<SocketPairInput>(ends[0])));
        // Lets the taker fall asleep waiting on the input.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(port.close(), midi::midiNoError);
    }
    // The far end sees the hang-up only once the taker's wait has let go of the
    // device, as a device node that opens only once must be free to open again.
    pollfd farEnd{ends[1], POLLIN, 0};
    EXPECT_EQ(::poll(&farEnd, 1, 10000), 1);
    char byte = 0;
    EXPECT_EQ(::recv(ends[1], &byte, 1, MSG_DONTWAIT), 0);

    queue.post(midi::MidiServiceEvent{});
    taker.join();
    ::close(ends[1]);
}
