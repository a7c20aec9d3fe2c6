#include "midi/protocol/MidiCommunicationTask.h"

#include "midi/device/MidiDeviceManager.h"
#include "midi/port/CQJEMidi.h"
#include "midi/protocol/MidiCommunicationResult.h"
#include "midi/protocol/MidiMessageAnalyzer.h"

#include <algorithm>
#include <atomic>
#include <juce_core/juce_core.h>

namespace x58147_midi
{

namespace
{

std::atomic<double> timeoutScale{1.0};

// Longest sleep between checks for an abandoned run.
constexpr juce::uint32 abandonCheckMilliseconds = 100;

thread_local const std::atomic<bool>* abandonFlagOfThisThread = nullptr;

} // namespace

void MidiCommunicationTask::SetAbandonFlagOfThisThread(const std::atomic<bool>* flag)
{
    abandonFlagOfThisThread = flag;
}

MidiCommunicationTask::MidiCommunicationTask(int channelToUse)
    : channel(channelToUse), familyCode(midi::MidiDeviceManager::getInstance()->GetFamilyCode()),
      midi(midi::MidiDeviceManager::getInstance()->GetCQJEMidi())
{
    midi.AddListener(&receiver);
}

MidiCommunicationTask::~MidiCommunicationTask()
{
    midi.RemoveListener(&receiver);
}

void MidiCommunicationTask::SetTimeoutScale(double scale)
{
    timeoutScale.store(scale);
}

bool MidiCommunicationTask::Send(const std::vector<uint8_t>& message)
{
    return midi.SendMidiMessage(CQJEMidiMessage(message.data(), static_cast<uint32_t>(message.size())));
}

AnalyzedInformation MidiCommunicationTask::WaitForMessage(std::initializer_list<int> kinds,
                                                          int timeoutMilliseconds, int replyKind,
                                                          int replyValue)
{
    const auto timeout = static_cast<juce::uint32>(std::max(0.0, timeoutMilliseconds * timeoutScale.load()));
    const auto start = juce::Time::getMillisecondCounter();
    const MidiMessageAnalyzer analyzer;
    CQJEMidiMessage message;
    for (;;)
    {
        while (queue.Pop(message))
        {
            auto information = analyzer.analyze(message.GetData(), message.GetLength(), familyCode);
            const auto answersAnotherRequest =
                information.kind == replyKind && replyValue != anyValue && information.value != replyValue;
            if (!answersAnotherRequest &&
                std::find(kinds.begin(), kinds.end(), information.kind) != kinds.end())
                return information;
        }
        const auto elapsed = juce::Time::getMillisecondCounter() - start;
        if (elapsed > timeout || (abandonFlagOfThisThread != nullptr && abandonFlagOfThisThread->load()))
            return {};
        const auto wait = static_cast<int>(std::min(timeout - elapsed + 1, abandonCheckMilliseconds));
        // A thread that handles the port layer's events reads the reply itself.
        if (!midi.PumpEvents(wait))
            queue.WaitForMessage(wait);
    }
}

int MidiCommunicationTask::Exchange(const std::vector<uint8_t>& message, int replyKind, int loadErrorCode,
                                    int timeoutMilliseconds, AnalyzedInformation* reply, int replyValue)
{
    // A port that refuses the message can never bring a reply.
    if (!Send(message))
        return midi::resultTimeout;
    auto information = WaitForMessage(
        {AnalyzedInformation::kindBrokenDump, replyKind, AnalyzedInformation::kindDataLoadError},
        timeoutMilliseconds, replyKind, replyValue);
    if (information.kind == replyKind)
    {
        if (reply != nullptr)
            *reply = std::move(information);
        return midi::resultNoError;
    }
    if (information.kind == AnalyzedInformation::kindDataLoadError)
        return loadErrorCode;
    if (information.kind == AnalyzedInformation::kindBrokenDump)
        return midi::resultMessageBroken;
    return midi::resultTimeout;
}

int MidiCommunicationTask::Request(const std::vector<uint8_t>& message, int replyKind,
                                   int timeoutMilliseconds, std::vector<uint8_t>& buffer, int replyValue)
{
    AnalyzedInformation reply;
    const auto result =
        Exchange(message, replyKind, midi::resultNakOnReceive, timeoutMilliseconds, &reply, replyValue);
    if (result == midi::resultNoError)
        buffer = std::move(reply.data);
    return result;
}

int MidiCommunicationTask::Deliver(const std::vector<uint8_t>& message, int timeoutMilliseconds)
{
    return Exchange(message, AnalyzedInformation::kindDataLoadCompleted, midi::resultNakOnWrite,
                    timeoutMilliseconds);
}

} // namespace x58147_midi
