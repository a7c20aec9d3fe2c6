/*
 * Drives a virtual synthesizer through the real port layer by sending SysEx requests and dumps and
 * checking the replies byte for byte. The fixture's connect builds the chain synth, backend,
 * service and port, and registers the fixture as the port's listener. The three callbacks record
 * whole replies, short-message status bytes and a count of data pieces under one mutex; ask clears
 * that state, sends, and polls it until enough replies have arrived. Options choose the identity,
 * channel, wire speed and which numbered request misbehaves, and a last test reads the same
 * options from environment variables.
 */
#include "midi/virtual/VirtualSelvarine.h"
#include "midi/MidiTestListener.h"
#include "midi/port/MidiPort.h"
#include "midi/port/MidiService.h"
#include "midi/protocol/SysExGenerator.h"
#include "midi/virtual/VirtualSynthBackend.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace
{

using Bytes = std::vector<uint8_t>;
using midi::VirtualSelvarine;

// A port layer connected to a virtual selvarine, collecting whole replies.
class VirtualSelvarineTest : public ::testing::Test, public midi::MidiPortListener
{
protected:
    void connect(const midi::VirtualSelvarineOptions& options = {})
    {
        // The synth is shared with the backend, and tests keep this pointer to read its memory
        // directly and compare it with what came over the port.
        synth = std::make_shared<VirtualSelvarine>(options);
        std::vector<std::unique_ptr<midi::MidiDeviceBackend>> backends;
        backends.push_back(std::make_unique<midi::VirtualSynthBackend>(synth));
        service = std::make_unique<midi::MidiService>(std::move(backends));
        port = std::make_unique<midi::MidiPort>(*service);
        port->create("Test");
        port->addListener(this);
        // The virtual device has to be input and output 0, because every later out and reply goes
        // through the ports opened here.
        ASSERT_EQ(port->getMidiInDeviceName(0), "selvarine Virtual");
        ASSERT_TRUE(port->midiInOpen(0));
        ASSERT_TRUE(port->midiOutOpen(0));
    }

    void TearDown() override
    {
        // Listeners are removed before the port is destroyed, so no callback reaches the fixture
        // during teardown; port is null when a test never called connect.
        if (port != nullptr)
            port->removeAllListeners();
        port.reset();
    }

    void onSysExMessage(midi::MidiPort&, const midi::MidiPortMessage& message) override
    {
        // The lock is needed because ask reads these vectors from the test thread while the
        // callbacks fill them.
        std::lock_guard<std::mutex> guard(lock);
        replies.emplace_back(message.getData(), message.getData() + message.getLength());
    }

    void onShortMessage(midi::MidiPort&, const midi::MidiPortMessage& message) override
    {
        std::lock_guard<std::mutex> guard(lock);
        shortMessages.push_back(message.getStatusByte());
    }

    // Counts the pieces a SysEx reply arrives in; the slow-wire test uses this to see that a reply
    // was split.
    void onSysExData(midi::MidiPort&, int, const uint8_t*) override
    {
        std::lock_guard<std::mutex> guard(lock);
        ++dataPieces;
    }

    // Sends a request and returns the replies that came within the time.
    std::vector<Bytes> ask(const Bytes& request, size_t expectedReplies = 1, int timeoutMilliseconds = 2000)
    {
        {
            // Clearing first keeps replies to an earlier request out of this one's result.
            std::lock_guard<std::mutex> guard(lock);
            replies.clear();
            shortMessages.clear();
            dataPieces = 0;
        }
        EXPECT_TRUE(port->out(static_cast<int>(request.size()), request.data()));
        // Polls every 2 ms; on timeout the loop just ends and whatever arrived, possibly nothing,
        // is returned, which is how tests check that no reply came.
        for (int waited = 0; waited < timeoutMilliseconds; waited += 2)
        {
            {
                std::lock_guard<std::mutex> guard(lock);
                if (replies.size() >= expectedReplies)
                    break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        std::lock_guard<std::mutex> guard(lock);
        return replies;
    }

    static Bytes maker(int channel, std::initializer_list<uint8_t> body)
    {
        Bytes message = {0xF0, 0x42, static_cast<uint8_t>(0x30 | channel), 0x00, 0x01, 0x2C};
        message.insert(message.end(), body);
        message.push_back(0xF7);
        return message;
    }

    // Builds a program dump on channel 0 with the number split into its low seven bits and the
    // rest, and the 448 program bytes packed seven to eight, the same layout SysExGeneratorTest
    // checks.
    static Bytes programDump(int number, const VirtualSelvarine::Program& program)
    {
        Bytes message = {0xF0,
                         0x42,
                         0x30,
                         0x00,
                         0x01,
                         0x2C,
                         0x4C,
                         static_cast<uint8_t>(number & 0x7F),
                         static_cast<uint8_t>(number >> 7)};
        const auto packed = midi::SysExGenerator::pack(program.data(), program.size());
        message.insert(message.end(), packed.begin(), packed.end());
        message.push_back(0xF7);
        return message;
    }

    std::shared_ptr<VirtualSelvarine> synth;
    std::unique_ptr<midi::MidiService> service;
    std::unique_ptr<midi::MidiPort> port;
    std::mutex lock;
    std::vector<Bytes> replies;
    std::vector<uint8_t> shortMessages;
    int dataPieces = 0;
};

const Bytes inquiry = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};

TEST_F(VirtualSelvarineTest, AnswersInquiryAndSearchWithItsIdentity)
{
    midi::VirtualSelvarineOptions options;
    options.memberCode = 8;
    options.channel = 3;
    connect(options);
    const auto identity = ask(inquiry);
    ASSERT_EQ(identity.size(), 1u);
    ASSERT_EQ(identity[0].size(), 15u);
    // The identity reply carries the configured channel (3) in its third byte and the member code
    // (8) in its ninth.
    EXPECT_EQ(Bytes(identity[0].begin(), identity[0].begin() + 10),
              (Bytes{0xF0, 0x7E, 0x03, 0x06, 0x02, 0x42, 0x2C, 0x01, 0x08, 0x00}));

    // The reply starts F0 42 50 01 and echoes the request's 0x05 at index 5, followed by the
    // family bytes 0x2C 0x01 and the member code.
    const auto search = ask({0xF0, 0x42, 0x50, 0x00, 0x05, 0xF7});
    ASSERT_EQ(search.size(), 1u);
    ASSERT_EQ(search[0].size(), 15u);
    EXPECT_EQ(Bytes(search[0].begin(), search[0].begin() + 4), (Bytes{0xF0, 0x42, 0x50, 0x01}));
    EXPECT_EQ(search[0][5], 0x05);
    EXPECT_EQ(search[0][6], 0x2C);
    EXPECT_EQ(search[0][7], 0x01);
    EXPECT_EQ(search[0][8], 0x08);

    // Maker messages on another channel are not for it.
    EXPECT_TRUE(ask(maker(0, {0x0E}), 1, 200).empty());
    // The same request on the configured channel 3 is answered; 118 bytes is a global dump of 7
    // header bytes, 110 packed bytes and 0xF7.
    EXPECT_EQ(ask(maker(3, {0x0E}))[0].size(), 118u);
}

TEST_F(VirtualSelvarineTest, DumpsItsMemoryAsTheProtocolLaysItOut)
{
    connect();
    // 0x47 0x01 asks for program 199.
    const auto program = ask(maker(0, {0x1C, 0x47, 0x01}));
    ASSERT_EQ(program.size(), 1u);
    ASSERT_EQ(program[0].size(), 522u);
    EXPECT_EQ(program[0][6], 0x4C);
    EXPECT_EQ(program[0][7], 0x47);
    const auto bytes = midi::SysExGenerator::unpack(program[0].data() + 9, 448);
    const auto stored = synth->getProgram(199);
    // Only the 448 unpacked bytes are compared with the stored program.
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), stored.begin()));
    EXPECT_EQ(VirtualSelvarine::programName(stored), "Chord Stab J");
    // Programs 0 and 1 differ, so the memory is not one program repeated.
    EXPECT_NE(synth->getProgram(0), synth->getProgram(1));

    const auto global = ask(maker(0, {0x0E}));
    ASSERT_EQ(global[0].size(), 118u);
    const auto globalBytes = midi::SysExGenerator::unpack(global[0].data() + 7, 96);
    // Global bytes 64 to 71 hold these fixed values in the virtual memory.
    EXPECT_EQ(Bytes(globalBytes.begin() + 64, globalBytes.begin() + 72),
              (Bytes{3, 17, 42, 64, 99, 120, 150, 199}));

    const auto scale = ask(maker(0, {0x14, 0x02}));
    ASSERT_EQ(scale[0].size(), 393u);
    const auto storedScale = synth->getScale(2);
    // The scale data follows the index byte unpacked, from offset 8, so it is compared directly
    // with the stored bytes.
    EXPECT_TRUE(std::equal(storedScale.begin(), storedScale.end(), scale[0].begin() + 8));
    const auto octave = ask(maker(0, {0x15, 0x05}));
    ASSERT_EQ(octave[0].size(), 45u);
    EXPECT_EQ(octave[0][7], 0x05);
    EXPECT_EQ(ask(maker(0, {0x10}))[0].size(), 520u);
}

TEST_F(VirtualSelvarineTest, StoresDumpsAndAcknowledgesThem)
{
    connect();
    // The three acknowledgements are one-byte maker messages: 0x23 when a dump is stored, 0x24 for
    // a load error, 0x26 for a format error.
    const auto completed = maker(0, {0x23});
    const auto loadError = maker(0, {0x24});
    const auto formatError = maker(0, {0x26});

    auto program = synth->getProgram(7);
    program[5] = 'X';
    // A byte with its top bit set only round-trips if packing carries the eighth bit.
    program[200] = 0x99;
    EXPECT_EQ(ask(programDump(5, program)), std::vector<Bytes>{completed});
    EXPECT_EQ(synth->getProgram(5), program);
    // Program number 250 is refused with a load error.
    EXPECT_EQ(ask(programDump(250, program)), std::vector<Bytes>{loadError});

    auto shortDump = programDump(6, program);
    // Erasing the byte before 0xF7 leaves 521 bytes, which is answered with a format error, and
    // program 6 keeps its old contents.
    shortDump.erase(shortDump.end() - 2);
    EXPECT_EQ(ask(shortDump), std::vector<Bytes>{formatError});
    EXPECT_NE(synth->getProgram(6), program);

    // Index 0x7F stores into the current octave; the 36 data bytes that follow are 40 to 75.
    Bytes octaveDump = {0xF0, 0x42, 0x30, 0x00, 0x01, 0x2C, 0x45, 0x7F};
    for (uint8_t i = 0; i < 36; ++i)
        octaveDump.push_back(static_cast<uint8_t>(i + 40));
    octaveDump.push_back(0xF7);
    EXPECT_EQ(ask(octaveDump), std::vector<Bytes>{completed});
    EXPECT_EQ(synth->getCurrentOctave()[0], 40);
    // Octave index 9 is refused with a load error.
    octaveDump[7] = 9;
    EXPECT_EQ(ask(octaveDump), std::vector<Bytes>{loadError});
    // Five dumps were sent, three program and two octave, and each is logged whether stored or
    // refused.
    EXPECT_EQ(synth->getReceivedMessages().size(), 5u);
}

TEST_F(VirtualSelvarineTest, FaultsHappenOnTheChosenRequest)
{
    midi::VirtualSelvarineOptions options;
    // Requests are counted from 1: the first reply is dropped, the second is a load error, the
    // third dump is cut to 521 bytes, the fourth is preceded by a message with another family
    // byte, and the fifth is normal.
    options.dropReplyToRequest = 1;
    options.loadErrorOnRequest = 2;
    options.truncateDumpOnRequest = 3;
    options.foreignMessageOnRequest = 4;
    connect(options);
    const auto request = maker(0, {0x1C, 0x00, 0x00});
    // A short timeout, because no reply is expected.
    EXPECT_TRUE(ask(request, 1, 300).empty());
    EXPECT_EQ(ask(request), std::vector<Bytes>{maker(0, {0x24})});
    EXPECT_EQ(ask(request)[0].size(), 521u);
    // Waits for two replies, since the foreign message arrives before the dump.
    const auto withForeign = ask(request, 2);
    ASSERT_EQ(withForeign.size(), 2u);
    EXPECT_NE(withForeign[0][5], 0x2C);
    EXPECT_EQ(withForeign[1].size(), 522u);
    EXPECT_EQ(ask(request)[0].size(), 522u);
}

TEST_F(VirtualSelvarineTest, RealTimeBytesAndSlowWireStillGiveWholeReplies)
{
    midi::VirtualSelvarineOptions options;
    options.interleaveRealtime = true;
    // 31250 bits per second at 10 bits per MIDI byte is 3125 bytes per second; four times that is
    // 12500, which still delivers a 522-byte reply in about 42 ms, well inside ask's 2 s.
    options.bytesPerSecond = 31250 / 10 * 4;
    connect(options);
    const auto program = ask(maker(0, {0x1C, 0x01, 0x00}));
    ASSERT_EQ(program.size(), 1u);
    EXPECT_EQ(program[0].size(), 522u);
    std::lock_guard<std::mutex> guard(lock);
    // Real-time bytes interleaved with the reply arrive as separate short messages and do not
    // break the SysEx reply.
    EXPECT_EQ(shortMessages, (Bytes{0xFE, 0xFE, 0xF8}));
    // The slowed wire hands the reply over in more than two pieces.
    EXPECT_GT(dataPieces, 2);
}

} // namespace

namespace
{

TEST(VirtualSelvarineOptionsTest, EnvironmentSetsIdentityAndTimingAndIgnoresNonsense)
{
    ::setenv("SELVARINE_VIRTUAL_SYNTH_MEMBER", "8", 1);
    ::setenv("SELVARINE_VIRTUAL_SYNTH_CHANNEL", "12", 1);
    ::setenv("SELVARINE_VIRTUAL_SYNTH_LATENCY_MS", "40", 1);
    ::setenv("SELVARINE_VIRTUAL_SYNTH_BYTES_PER_SECOND", "3125", 1);
    const auto options = midi::VirtualSelvarineOptions::fromEnvironment();
    EXPECT_EQ(options.memberCode, 8);
    EXPECT_EQ(options.channel, 12);
    EXPECT_EQ(options.replyLatencyMilliseconds, 40);
    EXPECT_EQ(options.bytesPerSecond, 3125);

    ::setenv("SELVARINE_VIRTUAL_SYNTH_MEMBER", "5", 1);
    ::setenv("SELVARINE_VIRTUAL_SYNTH_CHANNEL", "16", 1);
    ::setenv("SELVARINE_VIRTUAL_SYNTH_LATENCY_MS", "soon", 1);
    // Member 5, channel 16 and the latency "soon" are each rejected and fall back to 0.
    const auto fallback = midi::VirtualSelvarineOptions::fromEnvironment();
    EXPECT_EQ(fallback.memberCode, 0);
    EXPECT_EQ(fallback.channel, 0);
    EXPECT_EQ(fallback.replyLatencyMilliseconds, 0);
    // Unset so later tests that build options from the environment get the defaults.
    for (const char* name :
         {"SELVARINE_VIRTUAL_SYNTH_MEMBER", "SELVARINE_VIRTUAL_SYNTH_CHANNEL",
          "SELVARINE_VIRTUAL_SYNTH_LATENCY_MS", "SELVARINE_VIRTUAL_SYNTH_BYTES_PER_SECOND"})
        ::unsetenv(name);
}

} // namespace
