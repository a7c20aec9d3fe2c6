/*
 * Maps result codes to string-table keys and holds a process's texts and progress, which the
 * worker writes and observers read. Each setter stores its value, texts under textLock and
 * progress atomically, then triggers an async update. Observers then get onProcessUpdated later on
 * the message thread, with quick changes coalesced into one call. shouldStop reads the thread
 * registered by setThread and is false while none is set.
 */
#include "midi/process/MidiCommunicationProcess.h"

#include "base/StringTable.h"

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
    // Built once on first use; the initialisation of a function-local static is thread-safe.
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
        {resultDisconnected,
         {"MidiCommunicationErrorDisconnected", "MidiCommunicationErrorDisconnectedDetail"}},
        {resultNotKeptInHistory,
         {"MidiCommunicationErrorNotKeptInHistory", "MidiCommunicationErrorNotKeptInHistoryDetail"}},
    };
    return keys;
}

} // namespace

juce::String messageKeyForCode(int code)
{
    const auto found = resultKeys().find(code);
    // A code missing from the table gives an empty key.
    return found == resultKeys().end() ? juce::String() : juce::String(found->second.message);
}

juce::String detailKeyForCode(int code)
{
    const auto found = resultKeys().find(code);
    return found == resultKeys().end() ? juce::String() : juce::String(found->second.detail);
}

MidiCommunicationProcess::MidiCommunicationProcess()
{
    // The worker looks texts up; the string table must already exist by then.
    base::StringTable::getInstance();
}

MidiCommunicationProcess::~MidiCommunicationProcess()
{
    // Drops any update still queued, so handleAsyncUpdate never runs for a destroyed process.
    cancelPendingUpdate();
}

void MidiCommunicationProcess::setMessageText(const juce::String& text)
{
    {
        // The inner scope releases the lock before the trigger, so the lock is held only for the
        // copy.
        const juce::ScopedLock lock(textLock);
        messageText = text;
    }
    triggerAsyncUpdate();
}

void MidiCommunicationProcess::setDetailText(const juce::String& text)
{
    {
        const juce::ScopedLock lock(textLock);
        detailText = text;
    }
    triggerAsyncUpdate();
}

juce::String MidiCommunicationProcess::getMessageText() const
{
    const juce::ScopedLock lock(textLock);
    return messageText;
}

juce::String MidiCommunicationProcess::getDetailText() const
{
    const juce::ScopedLock lock(textLock);
    return detailText;
}

bool MidiCommunicationProcess::shouldStop() const
{
    const auto* running = thread.load();
    // Null before a run starts and after the thread clears it, so a process with no thread set
    // never stops on request.
    return running != nullptr && running->threadShouldExit();
}

void MidiCommunicationProcess::handleAsyncUpdate()
{
    callListeners([](MidiCommunicationProcessObserver& observer) { observer.onProcessUpdated(); });
}

void MidiCommunicationProcess::setProgress(float value)
{
    progress.store(value);
    triggerAsyncUpdate();
}

int MidiCommunicationProcess::reportResult(int code)
{
    // Each setter triggers its own update, so an observer may see the new message with the old
    // detail in between.
    setMessageText(base::StringTable::text(messageKeyForCode(code)));
    setDetailText(base::StringTable::text(detailKeyForCode(code)));
    return code;
}

} // namespace midi
