#include "midi/process/MidiCommunicationProcess.h"

#include "base/CQJEResource.h"

#include <map>

namespace midi
{

namespace
{

struct ResultKeys
{
    const char* message;
    const char* detail;
};

const std::map<int, ResultKeys>& resultKeys()
{
    static const std::map<int, ResultKeys> keys = {
        {resultNoError, {"MidiCommunicationNoError", "MidiCommunicationNoErrorDetail"}},
        {resultCanceled, {"MidiCommunicationCanceled", "MidiCommunicationCanceledDetail"}},
        {resultFailedToOpenDialog,
         {"MidiCommunicationErrorFailedToOpenDialog", "MidiCommunicationErrorFailedToOpenDialogDetail"}},
        {resultTimeout, {"MidiCommunicationErrorTimeout", "MidiCommunicationErrorTimeoutDetail"}},
        {resultTargetDevice,
         {"MidiCommunicationErrorTargetDevice", "MidiCommunicationErrorTargetDeviceDetail"}},
        {resultNakOnReceive,
         {"MidiCommunicationErrorReceiveNakOnReceive", "MidiCommunicationErrorReceiveNakOnReceiveDetail"}},
        {resultNakOnWrite,
         {"MidiCommunicationErrorReceiveNakOnWrite", "MidiCommunicationErrorReceiveNakOnWriteDetail"}},
        {resultWriteError,
         {"MidiCommunicationErrorReceiveWriteError", "MidiCommunicationErrorReceiveWriteErrorDetail"}},
        {resultMessageBroken,
         {"MidiCommunicationErrorMessageBroken", "MidiCommunicationErrorMessageBrokenDetail"}},
    };
    return keys;
}

} // namespace

juce::String MessageKeyForCode(int code)
{
    const auto found = resultKeys().find(code);
    return found == resultKeys().end() ? juce::String() : juce::String(found->second.message);
}

juce::String DetailKeyForCode(int code)
{
    const auto found = resultKeys().find(code);
    return found == resultKeys().end() ? juce::String() : juce::String(found->second.detail);
}

MidiCommunicationProcess::MidiCommunicationProcess()
{
    // The worker looks texts up; the string table must already exist by then.
    CQJEResource::getInstance();
}

MidiCommunicationProcess::~MidiCommunicationProcess()
{
    cancelPendingUpdate();
}

void MidiCommunicationProcess::SetMessageText(const juce::String& text)
{
    {
        const juce::ScopedLock lock(textLock);
        messageText = text;
    }
    triggerAsyncUpdate();
}

void MidiCommunicationProcess::SetDetailText(const juce::String& text)
{
    {
        const juce::ScopedLock lock(textLock);
        detailText = text;
    }
    triggerAsyncUpdate();
}

juce::String MidiCommunicationProcess::GetMessageText() const
{
    const juce::ScopedLock lock(textLock);
    return messageText;
}

juce::String MidiCommunicationProcess::GetDetailText() const
{
    const juce::ScopedLock lock(textLock);
    return detailText;
}

bool MidiCommunicationProcess::ShouldStop() const
{
    const auto* running = thread.load();
    return running != nullptr && running->threadShouldExit();
}

void MidiCommunicationProcess::handleAsyncUpdate()
{
    callListeners([](MidiCommunicationProcessObserver& observer) { observer.OnProcessUpdated(); });
}

void MidiCommunicationProcess::SetProgress(float value)
{
    progress.store(value);
    triggerAsyncUpdate();
}

int MidiCommunicationProcess::ReportResult(int code)
{
    SetMessageText(CQJEResource::text(MessageKeyForCode(code)));
    SetDetailText(CQJEResource::text(DetailKeyForCode(code)));
    return code;
}

} // namespace midi
