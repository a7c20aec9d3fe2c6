/*
 * Runs one request-and-reply exchange with the synthesizer over the device manager's port. The
 * constructor registers a listener that pushes every arriving System Exclusive message into the
 * task's queue. send writes a message, and waitForMessage drains that queue through the analyzer
 * until a wanted kind arrives, the scaled time-out passes, the thread's abandon flag is set or the
 * ports vanish. exchange joins the two and maps the outcome to a result code, and request and
 * deliver are its read and write forms. Every task shares the time-out scale, and each thread has
 * its own abandon flag.
 */
#include "midi/protocol/MidiCommunicationTask.h"

#include "midi/device/MidiDeviceManager.h"
#include "midi/port/MidiPort.h"
#include "midi/protocol/MidiCommunicationResult.h"
#include "midi/protocol/MidiMessageAnalyzer.h"

#include <algorithm>
#include <atomic>
#include <juce_core/juce_core.h>

namespace midi
{

namespace
{

// Shared by every task on every thread, hence atomic; 1.0 keeps the stated time-outs unchanged.
std::atomic<double> timeoutScale{1.0};

// Longest sleep between checks for an abandoned run.
constexpr juce::uint32 abandonCheckMilliseconds = 100;
// How often a wait asks whether the synthesizer's ports are still there.
constexpr juce::uint32 aliveCheckMilliseconds = 200;

// Each thread sees only the flag it set itself, so one thread's abandonment never ends another
// thread's waits.
thread_local const std::atomic<bool>* abandonFlagOfThisThread = nullptr;

} // namespace

void MidiCommunicationTask::setAbandonFlagOfThisThread(const std::atomic<bool>* flag)
{
    abandonFlagOfThisThread = flag;
}

MidiCommunicationTask::MidiCommunicationTask(int channelToUse)
    : channel(channelToUse), familyCode(MidiDeviceManager::getInstance()->getFamilyCode()),
      midi(MidiDeviceManager::getInstance()->getMidiPort())
{
    // From here on messages reach the queue even before the first send, so one left over from an
    // earlier exchange can already be waiting; waitForMessage filters by kind and value.
    midi.addListener(&receiver);
}

MidiCommunicationTask::~MidiCommunicationTask()
{
    // Must run before the queue and receiver members are destroyed, which happens only after this
    // body, so the port layer cannot push into a dead queue.
    midi.removeListener(&receiver);
}

void MidiCommunicationTask::setTimeoutScale(double scale)
{
    timeoutScale.store(scale);
}

bool MidiCommunicationTask::send(const std::vector<uint8_t>& message)
{
    return midi.sendMidiMessage(MidiPortMessage(message.data(), static_cast<uint32_t>(message.size())));
}

AnalyzedInformation MidiCommunicationTask::waitForMessage(std::initializer_list<int> kinds,
                                                          int timeoutMilliseconds, int replyKind,
                                                          int replyValue)
{
    // Example: 8000 ms at scale 0.01 gives an 80 ms time-out; a negative product is clamped to 0.
    const auto timeout = static_cast<juce::uint32>(std::max(0.0, timeoutMilliseconds * timeoutScale.load()));
    const auto start = juce::Time::getMillisecondCounter();
    auto lastAliveCheck = start;
    const MidiMessageAnalyzer analyzer;
    MidiPortMessage message;
    for (;;)
    {
        while (queue.pop(message))
        {
            auto information = analyzer.analyze(message.getData(), message.getLength(), familyCode);
            // E.g. while waiting for program 5's dump, a dump of program 4 has the reply kind but
            // is dropped here.
            const auto answersAnotherRequest =
                information.kind == replyKind && replyValue != anyValue && information.value != replyValue;
            if (!answersAnotherRequest &&
                std::find(kinds.begin(), kinds.end(), information.kind) != kinds.end())
                return information;
        }
        const auto elapsed = juce::Time::getMillisecondCounter() - start;
        // Unsigned subtraction of the millisecond counter stays correct across its wrap; a
        // default-constructed result tells the caller nothing wanted came.
        if (elapsed > timeout || (abandonFlagOfThisThread != nullptr && abandonFlagOfThisThread->load()))
            return {};
        // An unplugged synthesizer ends the wait at once instead of when the time is up.
        const auto now = juce::Time::getMillisecondCounter();
        if (now - lastAliveCheck >= aliveCheckMilliseconds)
        {
            lastAliveCheck = now;
            if (!midi.arePortsAlive())
            {
                portsGone = true;
                return {};
            }
        }
        // Sleeps at most 100 ms so the abandon flag and the port check run often; with 30 ms left
        // the wait is 31 ms, just past the time-out.
        const auto wait = static_cast<int>(std::min(timeout - elapsed + 1, abandonCheckMilliseconds));
        // A thread that handles the port layer's events reads the reply itself.
        if (!midi.pumpEvents(wait))
            queue.waitForMessage(wait);
    }
}

int MidiCommunicationTask::exchange(const std::vector<uint8_t>& message, int replyKind, int loadErrorCode,
                                    int timeoutMilliseconds, AnalyzedInformation* reply, int replyValue)
{
    // A port that refuses the message can never bring a reply.
    if (!send(message))
        return noReplyResult();
    auto information = waitForMessage(
        {AnalyzedInformation::kindBrokenDump, replyKind, AnalyzedInformation::kindDataLoadError},
        timeoutMilliseconds, replyKind, replyValue);
    if (information.kind == replyKind)
    {
        if (reply != nullptr)
            *reply = std::move(information);
        return resultNoError;
    }
    // The caller decides what a load error means: request passes a NAK on receive, deliver a NAK
    // on write.
    if (information.kind == AnalyzedInformation::kindDataLoadError)
        return loadErrorCode;
    if (information.kind == AnalyzedInformation::kindBrokenDump)
        return resultMessageBroken;
    // Reached by the empty result of an ended wait, which becomes a disconnection or a time-out.
    return noReplyResult();
}

int MidiCommunicationTask::noReplyResult() const
{
    // Checks the ports again even when no wait saw them go, as after a refused send.
    return portsGone || !midi.arePortsAlive() ? resultDisconnected : resultTimeout;
}

int MidiCommunicationTask::request(const std::vector<uint8_t>& message, int replyKind,
                                   int timeoutMilliseconds, std::vector<uint8_t>& buffer, int replyValue)
{
    AnalyzedInformation reply;
    const auto result =
        exchange(message, replyKind, resultNakOnReceive, timeoutMilliseconds, &reply, replyValue);
    // On any failure the buffer is left untouched and keeps its earlier contents.
    if (result == resultNoError)
        buffer = std::move(reply.data);
    return result;
}

int MidiCommunicationTask::deliver(const std::vector<uint8_t>& message, int timeoutMilliseconds)
{
    // No reply value is given, so any data load completed message acknowledges the dump.
    return exchange(message, AnalyzedInformation::kindDataLoadCompleted, resultNakOnWrite,
                    timeoutMilliseconds);
}

} // namespace midi
