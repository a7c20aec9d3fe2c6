#pragma once

#include "base/ListenerHolder.h"
#include "midi/protocol/MidiCommunicationResult.h"

#include <atomic>
#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

namespace midi
{

// String-table keys of a result code's message and detail; empty for an unknown code.
juce::String MessageKeyForCode(int code);
juce::String DetailKeyForCode(int code);

class MidiCommunicationProcessObserver
{
public:
    virtual ~MidiCommunicationProcessObserver() = default;
    virtual void OnProcessUpdated() = 0;
};

// One conversation with the synthesizer, run on a worker thread. Texts and
// progress are written by the worker and reach observers on the message thread.
class MidiCommunicationProcess : public ListenerHolder<MidiCommunicationProcessObserver>,
                                 public juce::AsyncUpdater
{
public:
    MidiCommunicationProcess();
    ~MidiCommunicationProcess() override;

    virtual int Execute() = 0;
    virtual bool IsSucceeded(int result) const { return result == resultNoError; }
    virtual juce::String GetTitle() const = 0;
    virtual bool IsCancelable() const = 0;

    void SetMessageText(const juce::String& text);
    void SetDetailText(const juce::String& text);
    juce::String GetMessageText() const;
    juce::String GetDetailText() const;

    float GetProgress() const { return progress.load(); }

    // The thread whose exit request cancels the process; set when a run starts.
    void SetThread(juce::Thread* runningThread) { thread.store(runningThread); }
    bool ShouldStop() const;

    void handleAsyncUpdate() override;

protected:
    void SetProgress(float value);
    // Sets the texts of a failing code and returns the code.
    int ReportResult(int code);

private:
    std::atomic<float> progress{0.0f};
    juce::CriticalSection textLock;
    juce::String messageText;
    juce::String detailText;
    std::atomic<juce::Thread*> thread{nullptr};
};

} // namespace midi
