/*
 * Tests the port layer against a fake backend with two devices. It checks how raw input reads
 * become notifications, how opening refuses bad indices and a second input, how outgoing messages
 * are sent as short or long, and that closing waits for handling still in progress. The fixture
 * creates the port, which its receive thread needs, and attaches a recording listener.
 * MidiTestListener writes each event as a text line: "short" with its bytes, "data N" when N
 * exclusive bytes are delivered, "sysex" with a completed exclusive, and "sent N" for a finished
 * long send.
 */
#include "midi/port/MidiPort.h"
#include "midi/FakeMidiBackend.h"
#include "midi/MidiTestListener.h"
#include "midi/port/MidiService.h"

#include <gtest/gtest.h>

namespace
{

using Bytes = std::vector<uint8_t>;

class MidiPortTest : public ::testing::Test
{
protected:
    MidiPortTest()
    {
        auto fakeBackend = std::make_unique<FakeMidiBackend>(2);
        // A raw pointer is kept for push, sent and the refuse flags after ownership moves into the
        // service.
        backend = fakeBackend.get();
        std::vector<std::unique_ptr<midi::MidiDeviceBackend>> backends;
        backends.push_back(std::move(fakeBackend));
        service = std::make_unique<midi::MidiService>(std::move(backends));
        port = std::make_unique<midi::MidiPort>(*service);
        port->create("Test");
        port->addListener(&listener);
    }

    ~MidiPortTest() override
    {
        // listener and service are destroyed after the port only because the port is reset here
        // first; otherwise listener, declared last, would go before the port.
        port->removeAllListeners();
        port.reset();
    }

    FakeMidiBackend* backend = nullptr;
    std::unique_ptr<midi::MidiService> service;
    std::unique_ptr<midi::MidiPort> port;
    MidiTestListener listener;
};

struct ParseCase
{
    const char* name;
    std::vector<Bytes> reads;
    std::vector<std::string> expected;
};

Bytes longSysEx(size_t length)
{
    // 0x11 bytes between F0 and F7.
    Bytes bytes(length, 0x11);
    bytes.front() = 0xF0;
    bytes.back() = 0xF7;
    return bytes;
}

TEST_F(MidiPortTest, ParsesInputReadsIntoMessages)
{
    const auto big = longSysEx(3000);
    // Real-time bytes (F8, FA to FF) inside an exclusive are reported at once as short messages,
    // yet still counted in the data lines ("data 5" includes F8), and left out of the sysex. An
    // undefined status (F4), a channel status or a new F0 ends the exclusive, which is dropped.
    // Stray data bytes are skipped, and a short message split across reads (90 3C, then 40) is
    // dropped, not joined. 3000 bytes fill a 2048-byte buffer, then 952.
    const std::vector<ParseCase> cases = {
        {"split exclusive",
         {{0xF0, 0x42, 0x30}, {0x00, 0x01, 0x2C, 0xF7}},
         {"data 3", "data 4", "sysex F0 42 30 00 01 2C F7"}},
        {"timing clock inside",
         {{0xF0, 0x42, 0xF8, 0x30, 0xF7}},
         {"short F8", "data 5", "sysex F0 42 30 F7"}},
        {"every real-time byte inside",
         {{0xF0, 0xFA, 0x42, 0xFB, 0xFC, 0x30, 0xFE, 0xFF, 0xF7}},
         {"short FA", "short FB", "short FC", "short FE", "short FF", "data 9", "sysex F0 42 30 F7"}},
        {"active sensing between the reads of a split message",
         {{0xF0, 0x42, 0xFE}, {0xFE, 0x30, 0xF7}},
         {"short FE", "data 3", "short FE", "data 3", "sysex F0 42 30 F7"}},
        {"undefined status abandons", {{0xF0, 0x42, 0xF4, 0x01, 0x02}}, {"short F4 01 02"}},
        {"channel status abandons", {{0xF0, 0x42, 0xB0, 0x07, 0x64}}, {"short B0 07 64"}},
        {"order kept",
         {{0x90, 0x3C, 0x40, 0xF0, 0x7E, 0xF7, 0xC0, 0x05}},
         {"short 90 3C 40", "data 3", "sysex F0 7E F7", "short C0 05"}},
        {"truncated message dropped", {{0xC0, 0x05, 0x90, 0x3C}, {0x40}}, {"short C0 05"}},
        {"stray data skipped", {{0x3C, 0x40, 0xB0, 0x07, 0x64}}, {"short B0 07 64"}},
        {"new exclusive at a read boundary",
         {{0xF0, 0x42, 0x30}, {0xF0, 0x7E, 0xF7}},
         {"data 3", "data 3", "sysex F0 7E F7"}},
        {"longer than one buffer",
         {big},
         {"data 2048", "data 952", "sysex " + MidiTestListener::hex(big.data(), big.size())}},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        MidiTestListener caseListener;
        port->addListener(&caseListener);
        // The input is opened and closed per case, so each case starts with no exclusive in
        // progress.
        ASSERT_TRUE(port->midiInOpen(0));
        for (const auto& read : testCase.reads)
            backend->push(0, read);
        // A closing note-off marks the end of the case's deliveries.
        backend->push(0, {0x80, 0x01, 0x00});
        ASSERT_TRUE(caseListener.waitForLines(testCase.expected.size() + 1));
        auto lines = caseListener.lines();
        EXPECT_EQ(lines.back(), "short 80 01 00");
        lines.pop_back();
        EXPECT_EQ(lines, testCase.expected);
        port->midiInClose();
        port->removeListener(&caseListener);
    }
}

TEST_F(MidiPortTest, OpenRefusesBadIndicesAndSecondOpen)
{
    EXPECT_EQ(port->getMidiInDeviceCount(), 2);
    EXPECT_EQ(port->getMidiOutDeviceName(1), "Fake 1");
    EXPECT_FALSE(port->midiInOpen(-1));
    // Valid indices are 0 and 1 for the two fake devices; -1 and 2 are refused.
    EXPECT_FALSE(port->midiInOpen(2));
    EXPECT_FALSE(port->midiOutOpen(2));
    ASSERT_TRUE(port->midiInOpen(1));
    // A second input open is refused while one is open, even on the other device, and the index
    // stays 1.
    EXPECT_FALSE(port->midiInOpen(0));
    EXPECT_EQ(port->getMidiInDeviceIndex(), 1);
    backend->push(1, {0x90, 0x3C, 0x40});
    EXPECT_TRUE(listener.waitForLines(1));

    port->midiInClose();
    EXPECT_FALSE(port->isMidiInOpened());
    EXPECT_EQ(port->getMidiInDeviceIndex(), -1);

    // refuseOpen makes the backend fail, and the port stays closed in both directions.
    backend->refuseOpen = true;
    EXPECT_FALSE(port->midiInOpen(0));
    EXPECT_FALSE(port->midiOutOpen(0));
    EXPECT_FALSE(port->isMidiInOpened());
}

TEST_F(MidiPortTest, OpenWithoutReceiveThreadFails)
{
    // A port never given create() cannot open input.
    midi::MidiPort uncreated(*service);
    EXPECT_FALSE(uncreated.midiInOpen(0));
}

TEST_F(MidiPortTest, SendMidiMessageChoosesShortOrLong)
{
    // A default message is a timing clock (F8); with no output open it is refused, and the same
    // message succeeds once the output opens.
    EXPECT_FALSE(port->sendMidiMessage(midi::MidiPortMessage()));
    ASSERT_TRUE(port->midiOutOpen(0));
    const Bytes sysEx = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
    const Bytes noteOn = {0x90, 0x3C};
    EXPECT_TRUE(port->sendMidiMessage(midi::MidiPortMessage()));
    EXPECT_TRUE(port->sendMidiMessage(midi::MidiPortMessage(sysEx.data(), 6)));
    EXPECT_TRUE(port->sendMidiMessage(midi::MidiPortMessage(noteOn.data(), 2)));
    EXPECT_TRUE(port->sendShortMessage(0xC0, 0x05, 0x00));
    // The 2-byte note-on goes out padded to 3 bytes with 0. sendShortMessage with program change
    // C0 sends only 2 bytes, dropping the unused third argument.
    EXPECT_EQ(backend->sent(0), (std::vector<Bytes>{{0xF8}, sysEx, {0x90, 0x3C, 0x00}, {0xC0, 0x05}}));

    // The completion of the long message comes on the receive thread.
    ASSERT_TRUE(listener.waitForLines(1));
    EXPECT_EQ(listener.lines(), std::vector<std::string>{"sent 6"});
    // sentOnThread differing from this thread shows the completion came from the receive thread.
    EXPECT_NE(listener.sentOnThread, std::this_thread::get_id());

    // refuseSend makes both long and short sends fail; after closing, out fails as well.
    backend->refuseSend = true;
    EXPECT_FALSE(port->out(6, sysEx.data()));
    EXPECT_FALSE(port->sendShortMessage(0x90, 0x3C, 0x40));
    port->midiOutClose();
    EXPECT_FALSE(port->out(6, sysEx.data()));
}

TEST_F(MidiPortTest, CloseWaitsForBuffersStillBeingHandled)
{
    std::atomic<bool> handled{false};
    // The handler sleeps 100 ms before setting handled, so handled being true right after
    // midiInClose returns shows that close waited for it.
    listener.onSysEx = [&handled]
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        handled = true;
    };
    ASSERT_TRUE(port->midiInOpen(0));
    backend->push(0, {0xF0, 0x7E, 0xF7});
    ASSERT_TRUE(listener.waitForLines(1));
    port->midiInClose();
    EXPECT_TRUE(handled);
    EXPECT_FALSE(port->isMidiInOpened());
}

TEST_F(MidiPortTest, MessageAccessorsHandleShortAndMetaMessages)
{
    const Bytes meta = {0xFF, 0x2F, 0x00};
    const midi::MidiPortMessage metaMessage(meta.data(), 3);
    // Status 0xFF marks a meta event, for which getStatusByte returns 0 rather than 0xFF.
    EXPECT_TRUE(metaMessage.isMetaEvent());
    EXPECT_FALSE(metaMessage.isSysEx());
    EXPECT_EQ(metaMessage.getStatusByte(), 0);
    // A default message is the one-byte clock F8; its missing second data byte reads as 0.
    const midi::MidiPortMessage clock;
    EXPECT_EQ(clock.getLength(), 1u);
    EXPECT_EQ(clock.getStatusByte(), 0xF8);
    EXPECT_EQ(clock.getData2(), 0);
    // The copy starts as the meta message and is then assigned the clock, taking the clock's
    // bytes.
    midi::MidiPortMessage copy(metaMessage);
    copy = clock;
    EXPECT_EQ(copy.getStatusByte(), 0xF8);
}

} // namespace
