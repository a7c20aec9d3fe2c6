/*
 * Tests the byte-stream backend, which reaches MIDI devices through Unix sockets or device files,
 * as seen through the service and port layers. serviceForSockets wraps a fixed list of socket
 * paths in one backend, and SocketPeer at the other end records bytes, answers, reads slowly or
 * drops the connection. The cases check that whole System Exclusive messages travel both ways on
 * one connection and that completions are reported. They also cover broken or endless messages,
 * stalled sends ending at a deadline, close or abort, refusal of another user's socket, and device
 * discovery.
 */
#include "midi/port/ByteStreamBackend.h"
#include "midi/MidiTestListener.h"
#include "midi/SocketPeer.h"
#include "midi/port/AlsaSequencerBackend.h"
#include "midi/port/MidiPort.h"
#include "midi/port/MidiService.h"

#include <cstdlib>
#include <future>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace
{

using Bytes = std::vector<uint8_t>;

std::unique_ptr<midi::MidiService>
serviceForSockets(const juce::StringArray& paths,
                  int writeDeadline = midi::ByteStreamConnection::defaultWriteDeadlineMilliseconds)
{
    // Name and path are both the socket path, which is why tests compare device names with peer
    // paths.
    std::vector<midi::ByteStreamDevice> devices;
    for (const auto& path : paths)
        devices.push_back({path, path, midi::ByteStreamConnection::Kind::socket});
    std::vector<std::unique_ptr<midi::MidiDeviceBackend>> backends;
    backends.push_back(
        std::make_unique<midi::ByteStreamBackend>([devices] { return devices; }, writeDeadline));
    return std::make_unique<midi::MidiService>(std::move(backends));
}

Bytes sysEx(size_t length, uint8_t fill)
{
    // Needs a length of at least 2 to keep both the F0 and the F7; fill bytes go between them.
    Bytes bytes(length, fill);
    bytes.front() = 0xF0;
    bytes.back() = 0xF7;
    return bytes;
}

bool waitForPeer(const std::function<bool()>& condition)
{
    // Polls every 2 ms, up to 1500 times (about 3 s), without pumping messages, then checks once
    // more so a condition met on the last tick still counts.
    for (int i = 0; i < 1500 && !condition(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return condition();
}

// A port layer on one socket device, the test's peer at the other end.
class SocketPortTest : public ::testing::Test
{
protected:
    SocketPortTest()
    {
        // create sets up the port's receive thread; MidiPortTest shows that input cannot open
        // without it.
        port.create("Test");
        port.addListener(&listener);
    }
    // listener is declared last and destroyed first, so it is removed here while the port still
    // exists.
    ~SocketPortTest() override { port.removeAllListeners(); }

    SocketPeer peer;
    // Declared after peer, so the peer's path exists when the service is built; port follows
    // because it refers to the service.
    std::unique_ptr<midi::MidiService> service = serviceForSockets({peer.getPath()});
    midi::MidiPort port{*service};
    MidiTestListener listener;
};

TEST_F(SocketPortTest, SocketCarriesWholeSysExBothWaysOnOneConnection)
{
    ASSERT_EQ(port.getMidiInDeviceName(0), peer.getPath());
    ASSERT_TRUE(port.midiOutOpen(0));
    ASSERT_TRUE(port.midiInOpen(0));

    const auto request = sysEx(600, 0x21);
    ASSERT_TRUE(port.out(static_cast<int>(request.size()), request.data()));
    ASSERT_TRUE(waitForPeer([&] { return peer.received().size() == request.size(); }));
    EXPECT_EQ(peer.received(), request);
    // Input and output were both opened on the same socket device, yet the peer saw a single
    // connection.
    EXPECT_EQ(peer.connectionCount(), 1);

    // A reply longer than one input buffer, written in two pieces.
    const auto reply = sysEx(3000, 0x12);
    // Two writes 20 ms apart make the receiver read the 3000-byte reply in pieces, but the
    // listener's last line must still be the whole message.
    peer.send(Bytes(reply.begin(), reply.begin() + 1000));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    peer.send(Bytes(reply.begin() + 1000, reply.end()));
    ASSERT_TRUE(waitForPeer(
        [&]
        {
            const auto lines = listener.lines();
            // rfind with position 0 is a starts-with test.
            return !lines.empty() && lines.back().rfind("sysex", 0) == 0;
        }));
    EXPECT_EQ(listener.lines().back(), "sysex " + MidiTestListener::hex(reply.data(), reply.size()));
}

TEST_F(SocketPortTest, ALongMessageIsReportedSentWhenNoReplyFollows)
{
    ASSERT_TRUE(port.midiInOpen(0));
    ASSERT_TRUE(port.midiOutOpen(0));
    // Lets the receive thread fall asleep on the socket; nothing arrives there that
    // could carry the completion along.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto message = sysEx(6, 0x01);
    // The peer never answers, yet the "sent 6" completion still reaches the listener.
    ASSERT_TRUE(port.out(6, message.data()));
    ASSERT_TRUE(listener.waitForLines(1));
    EXPECT_EQ(listener.lines(), std::vector<std::string>{"sent 6"});
}

TEST_F(SocketPortTest, PeerClosingMidMessageFailsSendsWithoutHanging)
{
    ASSERT_TRUE(port.midiInOpen(0));
    ASSERT_TRUE(port.midiOutOpen(0));
    ASSERT_TRUE(waitForPeer([&] { return peer.connectionCount() == 1; }));

    // An unfinished exclusive is followed by a dropped connection; no partial sysex may be
    // reported, and sends must end in failure rather than block.
    peer.send({0xF0, 0x42, 0x30, 0x00});
    peer.closeConnection();
    const auto message = sysEx(8, 0x01);
    // Sends are tried repeatedly until one fails, because the dropped connection may only be
    // noticed after a while.
    EXPECT_TRUE(waitForPeer([&] { return !port.out(8, message.data()); }));
    port.midiInClose();
    port.midiOutClose();
    for (const auto& line : listener.lines())
        EXPECT_EQ(line.rfind("sysex", 0), std::string::npos) << line;
}

TEST_F(SocketPortTest, AnEndlessExclusiveMessageIsAbandonedAndTheNextOneArrives)
{
    ASSERT_TRUE(port.midiInOpen(0));
    ASSERT_TRUE(port.midiOutOpen(0));
    ASSERT_TRUE(waitForPeer([&] { return peer.connectionCount() == 1; }));

    // Longer than any message may be, yet short enough that no input buffer runs out.
    const auto flood = sysEx(midi::SysExBuffer::maximumSize + 30000, 0x55);
    const Bytes next = {0xF0, 0x7E, 0x01, 0xF7};
    peer.send(flood);
    // Sent straight after the flood, this message must arrive whole. It is the only exclusive
    // line, so the flood was abandoned rather than passed on.
    peer.send(next);
    ASSERT_TRUE(waitForPeer(
        [&]
        {
            const auto lines = listener.lines();
            return !lines.empty() && lines.back().rfind("sysex", 0) == 0;
        }));
    std::vector<std::string> exclusive;
    for (const auto& line : listener.lines())
        if (line.rfind("sysex", 0) == 0)
            exclusive.push_back(line);
    EXPECT_EQ(exclusive, std::vector<std::string>{"sysex F0 7E 01 F7"});
}

// A message far larger than the socket's buffers, sent to a peer that reads
// slowly or not at all.
struct StalledSend
{
    // The send runs on another thread because it blocks; sent holds its result.
    explicit StalledSend(SocketPeer::Reading reading, int writeDeadline)
        : service(serviceForSockets({peer.getPath()}, writeDeadline))
    {
        peer.setReading(reading);
        port.create("Test");
        EXPECT_TRUE(port.midiOutOpen(0));
        sent = std::async(std::launch::async,
                          [this] { return port.out(static_cast<int>(message.size()), message.data()); });
    }

    // A generous guard only: a send that is not cut short would take minutes.
    bool ended() { return sent.wait_for(std::chrono::seconds(60)) == std::future_status::ready; }

    SocketPeer peer;
    std::unique_ptr<midi::MidiService> service;
    midi::MidiPort port{*service};
    // 4 MiB (4 << 20 bytes), so the writer has to wait on the peer.
    const Bytes message = sysEx(size_t{4} << 20, 0x33);
    std::future<bool> sent;
};

TEST(ByteStreamSendTest, ASendThatATricklingPeerCannotTakeFailsAtItsDeadline)
{
    // With a 200 ms write deadline and a peer that reads slowly, out returns false once the
    // deadline passes.
    StalledSend stalled(SocketPeer::Reading::trickle, 200);
    ASSERT_TRUE(stalled.ended());
    EXPECT_FALSE(stalled.sent.get());
}

TEST(ByteStreamSendTest, AWaitingSendEndsWhenThePortClosesOrTheSendIsAborted)
{
    const std::pair<const char*, std::function<void(midi::MidiPort&)>> actions[] = {
        {"close", [](midi::MidiPort& port) { port.midiOutClose(); }},
        {"abort", [](midi::MidiPort& port) { port.abortSend(); }},
    };
    for (const auto& [name, action] : actions)
    {
        SCOPED_TRACE(name);
        // A deadline of 600000 ms (ten minutes) means only the action, not the deadline, can end
        // the send within the 60 s guard.
        StalledSend stalled(SocketPeer::Reading::nothing, 600000);
        // Bytes waiting at the peer mean the send is under way.
        ASSERT_TRUE(waitForPeer([&] { return stalled.peer.unreadBytes() > 0; }));
        // Closing the output or aborting from this thread wakes the out() waiting on the other
        // thread, which then returns false.
        action(stalled.port);
        ASSERT_TRUE(stalled.ended());
        EXPECT_FALSE(stalled.sent.get());
    }
}

TEST(ByteStreamBackendTest, ASocketOfAnotherUserIsRefused)
{
    using midi::ByteStreamConnection;
    // Equal ids are accepted, and so is 0 in the first place; the pair (1000, 0) is refused, so
    // the check is not symmetric.
    EXPECT_TRUE(ByteStreamConnection::isTrustedSocketUser(1000, 1000));
    EXPECT_TRUE(ByteStreamConnection::isTrustedSocketUser(0, 1000));
    EXPECT_FALSE(ByteStreamConnection::isTrustedSocketUser(1001, 1000));
    EXPECT_FALSE(ByteStreamConnection::isTrustedSocketUser(1000, 0));
    if (::geteuid() != 0)
        GTEST_SKIP() << "a listener of another user needs root to set up";

    const auto path = juce::File::createTempFile(".sock").getFullPathName();
    // Two pipes pace the child. A byte on ready says the listener is up, and closing release lets
    // the child exit after the parent has tried to connect.
    int ready[2], release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = ::fork();
    if (child == 0)
    {
        // Only calls that are safe after a fork: the listener of user "nobody".
        ::close(ready[0]);
        ::close(release[1]);
        // setresgid comes before setresuid, because once root is given up the group can no longer
        // be changed. listen comes last, so the listener is set up under id 65534.
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copyToUTF8(address.sun_path, sizeof(address.sun_path));
        if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
            ::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0 ||
            ::listen(listener, 4) != 0)
            ::_exit(1);
        char byte = 0;
        [[maybe_unused]] auto written = ::write(ready[1], &byte, 1);
        // The child leaves with _exit, not exit, so the parent's atexit handlers and buffered
        // streams are not run twice.
        [[maybe_unused]] auto read = ::read(release[0], &byte, 1);
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    ::close(release[0]);
    ::close(ready[1]);
    char byte = 0;
    // The ready byte only comes once bind, both id switches and listen have succeeded; if the
    // child exits with 1 instead, the read sees end of file.
    const auto listening = ::read(ready[0], &byte, 1) == 1;
    // The connection is attempted while the child still waits on release, so the listener is up
    // during open.
    const auto connection =
        listening ? ByteStreamConnection::open(path, ByteStreamConnection::Kind::socket) : nullptr;
    ::close(release[1]);
    ::close(ready[0]);
    ::waitpid(child, nullptr, 0);
    ::unlink(path.toRawUTF8());
    // The asserts come after cleanup, so the child is reaped and the socket file removed even when
    // they fail.
    ASSERT_TRUE(listening);
    EXPECT_EQ(connection, nullptr);
}

TEST(ByteStreamBackendTest, MissingSocketIsListedButDoesNotOpen)
{
    // The device is listed from its path alone, and opening fails because nothing is listening
    // there.
    auto service = serviceForSockets({"/nonexistent/selvarine.sock"});
    midi::MidiPort port(*service);
    port.create("Test");
    EXPECT_EQ(port.getMidiOutDeviceCount(), 1);
    EXPECT_FALSE(port.midiInOpen(0));
    EXPECT_FALSE(port.midiOutOpen(0));
}

TEST(ByteStreamBackendTest, SocketsComeFromTheEnvironmentNamedByTheirPaths)
{
    ::setenv("SELVARINE_MIDI_SOCKETS", "/tmp/a.sock::/tmp/b.sock", 1);
    const auto devices = midi::ByteStreamBackend::devicesFromSystem();
    ::unsetenv("SELVARINE_MIDI_SOCKETS");
    juce::StringArray socketNames;
    for (const auto& device : devices)
        if (device.kind == midi::ByteStreamConnection::Kind::socket)
            socketNames.add(device.name);
    EXPECT_EQ(socketNames, juce::StringArray({"/tmp/a.sock", "/tmp/b.sock"}));
}

// A plugged or unplugged device changes the list; the first question only starts watching.
TEST(ByteStreamBackendTest, DevicesThatComeOrGoAreNoticed)
{
    // The lambda reads devices by reference on every call, so editing the vector changes what the
    // backend sees next.
    std::vector<midi::ByteStreamDevice> devices = {{"a", "/dev/snd/midiC1D0"}};
    midi::MidiService service = [&]
    {
        std::vector<std::unique_ptr<midi::MidiDeviceBackend>> backends;
        backends.push_back(std::make_unique<midi::ByteStreamBackend>([&] { return devices; }));
        return midi::MidiService(std::move(backends));
    }();
    // The first call only starts watching and reports no change; a second call with the same list
    // reports none either.
    EXPECT_FALSE(service.devicesChanged());
    EXPECT_FALSE(service.devicesChanged());
    devices.clear();
    // Each change is reported once: the next call with the same list is false again.
    EXPECT_TRUE(service.devicesChanged());
    EXPECT_FALSE(service.devicesChanged());
    devices.push_back({"a", "/dev/snd/midiC1D0"});
    EXPECT_TRUE(service.devicesChanged());
}

TEST(AlsaSequencerBackendTest, NoSoundDevicesGiveEmptyLists)
{
    // Skipped where a sequencer exists, since the lists would then not be empty.
    if (juce::File("/dev/snd/seq").exists())
        GTEST_SKIP() << "this machine has an ALSA sequencer";
    midi::AlsaSequencerBackend backend;
    EXPECT_TRUE(backend.getInputDeviceNames().isEmpty());
    EXPECT_TRUE(backend.getOutputDeviceNames().isEmpty());
    // Opening index 0 of an empty list gives null.
    EXPECT_EQ(backend.openOutput(0), nullptr);
}

} // namespace
