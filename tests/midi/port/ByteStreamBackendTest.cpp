#include "midi/port/ByteStreamBackend.h"
#include "midi/MidiTestListener.h"
#include "midi/SocketPeer.h"
#include "midi/port/AlsaSequencerBackend.h"
#include "midi/port/CQJEMidi.h"
#include "midi/port/MidiService.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace
{

using Bytes = std::vector<uint8_t>;

std::unique_ptr<midi::MidiService> serviceForSockets(const juce::StringArray& paths)
{
    std::vector<midi::ByteStreamDevice> devices;
    for (const auto& path : paths)
        devices.push_back({path, path, midi::ByteStreamConnection::Kind::socket});
    std::vector<std::unique_ptr<midi::MidiDeviceBackend>> backends;
    backends.push_back(std::make_unique<midi::ByteStreamBackend>([devices] { return devices; }));
    return std::make_unique<midi::MidiService>(std::move(backends));
}

Bytes sysEx(size_t length, uint8_t fill)
{
    Bytes bytes(length, fill);
    bytes.front() = 0xF0;
    bytes.back() = 0xF7;
    return bytes;
}

bool waitFor(const std::function<bool()>& condition)
{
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
        port.Create("Test");
        port.AddListener(&listener);
    }
    ~SocketPortTest() override { port.RemoveAllListeners(); }

    SocketPeer peer;
    std::unique_ptr<midi::MidiService> service = serviceForSockets({peer.getPath()});
    CQJEMidi port{*service};
    MidiTestListener listener;
};

TEST_F(SocketPortTest, SocketCarriesWholeSysExBothWaysOnOneConnection)
{
    ASSERT_EQ(port.GetMidiInDeviceName(0), peer.getPath());
    ASSERT_TRUE(port.MidiOutOpen(0));
    ASSERT_TRUE(port.MidiInOpen(0));

    const auto request = sysEx(600, 0x21);
    ASSERT_TRUE(port.Out(static_cast<int>(request.size()), request.data()));
    ASSERT_TRUE(waitFor([&] { return peer.received().size() == request.size(); }));
    EXPECT_EQ(peer.received(), request);
    EXPECT_EQ(peer.connectionCount(), 1);

    // A reply longer than one input buffer, written in two pieces.
    const auto reply = sysEx(3000, 0x12);
    peer.send(Bytes(reply.begin(), reply.begin() + 1000));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    peer.send(Bytes(reply.begin() + 1000, reply.end()));
    ASSERT_TRUE(waitFor(
        [&]
        {
            const auto lines = listener.lines();
            return !lines.empty() && lines.back().rfind("sysex", 0) == 0;
        }));
    EXPECT_EQ(listener.lines().back(), "sysex " + MidiTestListener::hex(reply.data(), reply.size()));
}

TEST_F(SocketPortTest, PeerClosingMidMessageFailsSendsWithoutHanging)
{
    ASSERT_TRUE(port.MidiInOpen(0));
    ASSERT_TRUE(port.MidiOutOpen(0));
    ASSERT_TRUE(waitFor([&] { return peer.connectionCount() == 1; }));

    peer.send({0xF0, 0x42, 0x30, 0x00});
    peer.closeConnection();
    const auto message = sysEx(8, 0x01);
    EXPECT_TRUE(waitFor([&] { return !port.Out(8, message.data()); }));
    port.MidiInClose();
    port.MidiOutClose();
    for (const auto& line : listener.lines())
        EXPECT_EQ(line.rfind("sysex", 0), std::string::npos) << line;
}

TEST(ByteStreamBackendTest, MissingSocketIsListedButDoesNotOpen)
{
    auto service = serviceForSockets({"/nonexistent/selvarine.sock"});
    CQJEMidi port(*service);
    port.Create("Test");
    EXPECT_EQ(port.GetMidiOutDeviceCount(), 1);
    EXPECT_FALSE(port.MidiInOpen(0));
    EXPECT_FALSE(port.MidiOutOpen(0));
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

TEST(AlsaSequencerBackendTest, NoSoundDevicesGiveEmptyLists)
{
    if (juce::File("/dev/snd/seq").exists())
        GTEST_SKIP() << "this machine has an ALSA sequencer";
    midi::AlsaSequencerBackend backend;
    EXPECT_TRUE(backend.getInputDeviceNames().isEmpty());
    EXPECT_TRUE(backend.getOutputDeviceNames().isEmpty());
    EXPECT_EQ(backend.openOutput(0), nullptr);
}

} // namespace
