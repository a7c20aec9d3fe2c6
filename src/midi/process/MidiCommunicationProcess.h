#pragma once

#include "base/ListenerHolder.h"
#include "midi/protocol/MidiCommunicationResult.h"

#include <atomic>
#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

namespace midi
{

// String-table keys of a result code's message and detail; empty for an unknown code.
juce::String messageKeyForCode(int code);
juce::String detailKeyForCode(int code);

class MidiCommunicationProcessObserver
{
public:
    virtual ~MidiCommunicationProcessObserver() = default;
    virtual void onProcessUpdated() = 0;
};

// One conversation with the synthesizer, run on a worker thread. Texts and
// progress are written by the worker and reach observers on the message thread.
class MidiCommunicationProcess : public base::ListenerHolder<MidiCommunicationProcessObserver>,
                                 public juce::AsyncUpdater
{
public:
    MidiCommunicationProcess();
    ~MidiCommunicationProcess() override;

    virtual int execute() = 0;
    virtual bool isSucceeded(int result) const { return result == resultNoError; }
    virtual juce::String getTitle() const = 0;
    virtual bool isCancelable() const = 0;
    // False for work that only shows its progress like a conversation (reading a file):
    // no port is opened for it, and the port layer's events stay with their own thread.
    virtual bool usesPorts() const { return true; }

    void setMessageText(const juce::String& text);
    void setDetailText(const juce::String& text);
    juce::String getMessageText() const;
    juce::String getDetailText() const;

    float getProgress() const { return progress.load(); }

    // The thread whose exit request cancels the process; set when a run starts.
    void setThread(juce::Thread* runningThread) { thread.store(runningThread); }
    bool shouldStop() const;

    void handleAsyncUpdate() override;

    // Sets the texts of a failing code and returns the code.
    int reportResult(int code);

protected:
    void setProgress(float value);

private:
    std::atomic<float> progress{0.0f};
    juce::CriticalSection textLock;
    juce::String messageText;
    juce::String detailText;
    std::atomic<juce::Thread*> thread{nullptr};
};

} // namespace midi
