/*
 * Runs ReceiveLibraryProcess against a socket peer that plays the device and checks the whole
 * exchange. That covers the exact request sequence, the received memory, real-time bytes and late
 * duplicate dumps, per-item retry allowances, failure results with their texts, cancel, a wrong
 * device, delivery of other traffic to listeners, abandonment and disconnection. The peer's script
 * callback gets each request, its number and the replies the peer would send, and returns the
 * replies actually sent; this is how each test injects silence, damage or extra bytes.
 * expectThePeersMemory is the shared check that the library now holds the peer's data.
 */
#include "midi/process/ReceiveLibraryProcess.h"
#include "midi/DeviceProcessFixture.h"
#include "midi/MidiTestListener.h"

#include <algorithm>
#include <atomic>

using test_support::SocketSelvarinePeer;
using Message = SocketSelvarinePeer::Message;

namespace
{

// Builds a request by putting the body between the fixed six-byte header and the closing 0xF7, so
// request({0x0E}) gives eight bytes.
Message request(std::vector<uint8_t> body)
{
    Message message = {0xF0, 0x42, 0x30, 0x00, 0x01, 0x2C};
    message.insert(message.end(), body.begin(), body.end());
    message.push_back(0xF7);
    return message;
}

// The requests of a library receive without retries, in order.
std::vector<Message> libraryReceiveRequests()
{
    // The sequence is the inquiry, one request per program 0 to 199, global data, six scales and
    // six octaves: 1 + 200 + 1 + 6 + 6 = 214 messages.
    std::vector<Message> expected = {{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}};
    for (int n = 0; n < 200; ++n)
        expected.push_back(request({0x1C, static_cast<uint8_t>(n & 0x7F), static_cast<uint8_t>(n >> 7)}));
    expected.push_back(request({0x0E}));
    for (uint8_t i = 0; i < 6; ++i)
        expected.push_back(request({0x14, i}));
    for (uint8_t i = 0; i < 6; ++i)
        expected.push_back(request({0x15, i}));
    return expected;
}

class ReceiveLibraryProcessTest : public test_support::DeviceProcessFixture
{
protected:
    // Compares every program (448 bytes), favorites (0, 0..7) against global bytes 64 to 71, and
    // each scale (384 bytes) and octave (36 bytes) with the peer's copy; the program loop uses
    // ASSERT, so the first mismatch ends it.
    void expectThePeersMemory()
    {
        for (int n = 0; n < 200; ++n)
            ASSERT_EQ(0, std::memcmp(library.getProgram(n).getBytes(), peer->programs[size_t(n)].data(), 448))
                << n;
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(library.getFavoriteData().getFavorite(0, i), peer->global[size_t(64 + i)]);
        for (int i = 0; i < 6; ++i)
        {
            EXPECT_EQ(0,
                      std::memcmp(library.getScaleTuning(i).getBytes(), peer->scales[size_t(i)].data(), 384));
            EXPECT_EQ(
                0, std::memcmp(library.getOctaveTuning(i).getBytes(), peer->octaves[size_t(i)].data(), 36));
        }
    }

    data::LibraryData library;
    // The process is built from library, which is declared above it and so is constructed first.
    midi::ReceiveLibraryProcess process{library};
};

} // namespace

TEST_F(ReceiveLibraryProcessTest, ReceivesTheWholeMemoryWithExactlyTheRequestsOfALibraryReceive)
{
    // Distinct values in the first and last favorite bytes give the favorite check values that
    // must have come from the peer.
    peer->global[64] = 12;
    peer->global[71] = 199;
    ASSERT_EQ(run(process), 0);
    EXPECT_EQ(peer->received(), libraryReceiveRequests());
    expectThePeersMemory();
    EXPECT_EQ(library.getFavoriteData().getFavorite(0, 0), 12);
    // Progress ends at exactly 1 once every item is in.
    EXPECT_FLOAT_EQ(process.getProgress(), 1.0f);
}

TEST_F(ReceiveLibraryProcessTest, RealTimeBytesInsideTheDumpsNeedNoRetry)
{
    // Every reply is laced with real-time bytes near its start, at one third and at two thirds;
    // since the request list must still match exactly, none of them may cause a retry.
    peer->setScript(
        [](const Message&, int, std::vector<Message> answer)
        {
            for (auto& reply : answer)
            {
                // Offsets come from the original size and insertions run from the back forward, so
                // earlier ones do not shift later ones: for a 30-byte reply, two bytes go in at
                // 20, five at 10 and one at 1.
                const auto third = static_cast<long>(reply.size() / 3);
                reply.insert(reply.begin() + 2 * third, {0xF8, 0xFE});
                reply.insert(reply.begin() + third, {0xFE, 0xFA, 0xFB, 0xFC, 0xFF});
                reply.insert(reply.begin() + 1, 0xF8);
            }
            return answer;
        });
    ASSERT_EQ(run(process), 0);
    EXPECT_EQ(peer->received(), libraryReceiveRequests());
    expectThePeersMemory();
}

TEST_F(ReceiveLibraryProcessTest, ALateReplyIsNotTakenForTheNextItem)
{
    // Held back past its time-out, the dump of each first request arrives just
    // before the dump answering its retry.
    const struct
    {
        uint8_t function;
        int item;
    } lateItems[] = {{0x1C, 57}, {0x14, 2}, {0x15, 4}};
    // Holds at most one withheld reply at a time.
    std::vector<Message> held;
    peer->setScript(
        [&](const Message& m, int, std::vector<Message> answer) -> std::vector<Message>
        {
            // The first request for a late item gets no answer, so it times out and is retried;
            // because held is then non-empty, the retry is not withheld too.
            for (const auto& late : lateItems)
                if (isRequest(m, late.function, late.item) && held.empty())
                {
                    held = answer;
                    answer.clear();
                }
            // The next answered request, the retry, gets the withheld dump in front of its own, so
            // two dumps for the same item arrive back to back and the second must not be taken for
            // the next item's reply.
            if (!answer.empty() && !held.empty())
            {
                answer.insert(answer.begin(), held.begin(), held.end());
                held.clear();
            }
            return answer;
        });
    ASSERT_EQ(run(process), 0);
    expectThePeersMemory();
}

TEST_F(ReceiveLibraryProcessTest, RetriesAnItemWhileItsAllowanceLasts)
{
    // Two silences and a data load error spread over programs 57 and 58: each
    // success gives the next program its full allowance again.
    int program57 = 0, program58 = 0;
    // Program 57 goes unanswered twice and program 58 gets acknowledgement 0x24 instead of its
    // dump five times; the counters record every request for each.
    peer->setScript(
        [&](const Message& m, int, std::vector<Message> answer) -> std::vector<Message>
        {
            if (isRequest(m, 0x1C, 57) && ++program57 <= 2)
                return {};
            if (isRequest(m, 0x1C, 58) && ++program58 <= 5)
                return {peer->acknowledgement(0x24)};
            return answer;
        });
    ASSERT_EQ(run(process), 0);
    // Three requests for 57 and six for 58, with the sixth still succeeding, mean neither ran out
    // of allowance.
    EXPECT_EQ(program57, 3);
    EXPECT_EQ(program58, 6);
    EXPECT_EQ(0, std::memcmp(library.getProgram(58).getBytes(), peer->programs[58].data(), 448));
}

TEST_F(ReceiveLibraryProcessTest, EndsWithTheFailureOfAnItemWhoseAllowanceRanOut)
{
    // One row per failing item: which request to disturb, whether to damage its dump instead of
    // silencing it, how many times it should be asked, and the expected result code and texts.
    struct Case
    {
        const char* name;
        uint8_t function;
        int item;
        bool broken;
        int expectedRequests;
        int result;
        const char* message;
        const char* detail;
    };
    // The counts fix each allowance: six requests for the first program, for a damaged program
    // dump and for the first scale, four for a later scale or octave, one for global data. Result
    // 3 goes with the time-out texts and 8 with the broken-message text.
    const Case cases[] = {
        {"silent first program", 0x1C, 0, false, 6, 3, "Timeout.",
         "Please check the MIDI port settings in the Librarian."},
        {"broken program dump", 0x1C, 99, true, 6, 8, "Received MIDI message is broken.", ""},
        {"silent global data", 0x0E, 0, false, 1, 3, "Timeout.",
         "Please check the MIDI port settings in the Librarian."},
        {"silent first scale", 0x14, 0, false, 6, 3, "Timeout.",
         "Please check the MIDI port settings in the Librarian."},
        {"silent later scale", 0x14, 2, false, 4, 3, "Timeout.",
         "Please check the MIDI port settings in the Librarian."},
        {"silent octave", 0x15, 4, false, 4, 3, "Timeout.",
         "Please check the MIDI port settings in the Librarian."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // All rows share the fixture's peer, so its record is cleared and each row runs a fresh
        // LibraryData and process.
        peer->clearReceived();
        std::atomic<int> requests{0};
        peer->setScript(
            [&](const Message& m, int, std::vector<Message> answer) -> std::vector<Message>
            {
                if (!isRequest(m, c.function, c.item))
                    return answer;
                ++requests;
                // Removing the byte before the end shortens the dump by one, so the item is
                // answered but broken on every try.
                if (c.broken)
                    answer[0].erase(answer[0].end() - 2);
                return c.broken ? answer : std::vector<Message>{};
            });
        data::LibraryData destination;
        midi::ReceiveLibraryProcess failing(destination);
        EXPECT_EQ(run(failing), c.result);
        EXPECT_EQ(requests.load(), c.expectedRequests);
        EXPECT_EQ(failing.getMessageText(), c.message);
        EXPECT_EQ(failing.getDetailText(), c.detail);
    }
}

TEST_F(ReceiveLibraryProcessTest, CancelInTheOctavePhaseEndsWithCanceled)
{
    peer->setScript(
        [&](const Message& m, int, std::vector<Message> answer)
        {
            // Cancel is requested while the peer handles the request for octave 1; that request's
            // reply is still sent.
            if (isRequest(m, 0x15, 1))
                thread->signalThreadShouldExit();
            return answer;
        });
    EXPECT_EQ(run(process), 1);
    EXPECT_EQ(process.getMessageText(), "Canceled.");
    // The octave 1 request is the last one received, so nothing is sent after the cancel.
    EXPECT_TRUE(isRequest(peer->received().back(), 0x15, 1));
}

TEST_F(ReceiveLibraryProcessTest, AReplyFromAnotherMakersDeviceEndsBeforeAnyRequest)
{
    peer->setScript(
        [&](const Message& m, int number, std::vector<Message> answer) -> std::vector<Message> {
            // Only the first message, the inquiry (second byte 0x7E), is answered with another
            // identity reply; the process must stop with result 4 before any data request.
            return number == 1 && m[1] == 0x7E ? std::vector<Message>{peer->inquiryReply(0x41, 0, 0)}
                                               : answer;
        });
    EXPECT_EQ(run(process), 4);
    EXPECT_EQ(peer->received().size(), 1u);
    EXPECT_EQ(process.getMessageText(), "The connected MIDI device is not a selvarine.");
}

TEST_F(ReceiveLibraryProcessTest, OtherListenersHearWhatCameDuringTheReceiveInOrderAndEverythingAfterIt)
{
    // The receiving thread handles the port's events while it runs; the notes around
    // each program dump must still reach the other listeners, in order, and once the
    // run is over the port's own thread must handle what comes.
    peer->setScript(
        [&](const Message& m, int, std::vector<Message> answer)
        {
            // Programs 0 to 127 each get a note-on before their dump and a note-off after it, and
            // programs 128 to 199 get none, so 128 pairs are expected.
            for (uint8_t n = 0; n < 128; ++n)
                if (isRequest(m, 0x1C, n))
                {
                    answer.insert(answer.begin(), Message{0x90, n, 0x40});
                    answer.push_back(Message{0x80, n, 0x00});
                }
            return answer;
        });
    auto& port = midi::MidiDeviceManager::getInstance()->getMidiPort();
    MidiTestListener heard;
    // Removes the listener at scope exit, even when an ASSERT below returns early.
    struct Registration
    {
        midi::MidiPort& port;
        midi::MidiPortListener& listener;
        ~Registration() { port.removeListener(&listener); }
    } registration{port, heard};
    port.addListener(&heard);

    ASSERT_EQ(run(process), 0);
    expectThePeersMemory();
    std::vector<std::string> expected;
    for (uint8_t n = 0; n < 128; ++n)
    {
        expected.push_back("short 90 " + MidiTestListener::hex(&n, 1) + " 40");
        expected.push_back("short 80 " + MidiTestListener::hex(&n, 1) + " 00");
    }
    const auto shortsHeard = [&]
    {
        std::vector<std::string> shorts;
        for (const auto& line : heard.lines())
            if (line.rfind("short", 0) == 0)
                shorts.push_back(line);
        return shorts;
    };
    // Notes can reach the listener after run returns, so the lines are polled for up to about
    // three seconds.
    for (int i = 0; i < 300 && shortsHeard().size() < expected.size(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(shortsHeard(), expected);

    const auto before = heard.lines().size();
    // After the run an inquiry goes out through the port itself; a sysex line recorded after
    // 'before' shows the port's own thread is handling input again.
    const Message inquiry = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
    ASSERT_TRUE(
        port.sendMidiMessage(midi::MidiPortMessage(inquiry.data(), static_cast<uint32_t>(inquiry.size()))));
    const auto repliedAfterTheRun = [&]
    {
        const auto lines = heard.lines();
        return std::any_of(lines.begin() + static_cast<long>(before), lines.end(),
                           [](const std::string& line) { return line.rfind("sysex F0 7E", 0) == 0; });
    };
    for (int i = 0; i < 300 && !repliedAfterTheRun(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(repliedAfterTheRun());
}

TEST_F(ReceiveLibraryProcessTest, AnAbandonedRunEndsDuringAReplyWaitThatWouldLastMinutes)
{
    // Program 0 is never answered and a time-out scale of 100 stretches that wait, so only abandon
    // can end the run within the 20-second wait.
    peer->setScript([&](const Message& m, int, std::vector<Message> answer)
                    { return isRequest(m, 0x1C, 0) ? std::vector<Message>{} : answer; });
    midi::MidiCommunicationTask::setTimeoutScale(100.0);
    thread = std::make_unique<midi::MidiCommunicationThread>(process);
    EXPECT_TRUE(thread->start());
    // Two received messages, the inquiry and the program 0 request, mean the thread is now waiting
    // on the reply.
    for (int i = 0; i < 1000 && peer->received().size() < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(peer->received().size(), 2u);
    thread->abandon();
    EXPECT_TRUE(thread->waitForEnd(20000));
    // The thread goes before the process it runs.
    thread.reset();
}

// A synthesizer that goes away in the middle (its socket closes, as a raw node does when its
// card is unplugged) ends the run with the disconnection, not with a time-out that would send
// the musician to the port settings.
TEST_F(ReceiveLibraryProcessTest, ASynthesizerThatGoesAwayEndsTheRunAsDisconnected)
{
    std::atomic<bool> silent{false};
    peer->setScript(
        [&](const Message& m, int, std::vector<Message> answer)
        {
            // From program 20 on the peer answers nothing, so the process sits in a reply wait.
            if (isRequest(m, 0x1C, 20))
                silent = true;
            return silent ? std::vector<Message>{} : answer;
        });
    // Long enough that only the disconnection can end the run in the time allowed below.
    midi::MidiCommunicationTask::setTimeoutScale(100.0);
    thread = std::make_unique<midi::MidiCommunicationThread>(process);
    EXPECT_TRUE(thread->start());
    for (int i = 0; i < 1000 && !silent; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(silent);
    // Destroying the peer closes its socket; the run must then end within five seconds with
    // resultDisconnected and the disconnection text.
    peer.reset();
    EXPECT_TRUE(thread->waitForEnd(5000));
    EXPECT_EQ(thread->getResult(), midi::resultDisconnected);
    thread.reset();
    EXPECT_EQ(process.getMessageText(), base::StringTable::text("MidiCommunicationErrorDisconnected"));
}
