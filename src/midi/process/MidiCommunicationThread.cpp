#include "midi/process/MidiCommunicationThread.h"

namespace midi
{

MidiCommunicationThread::MidiCommunicationThread(MidiCommunicationProcess& processToRun)
    : juce::Thread("MidiCommunicationThread"), process(processToRun)
{
}

MidiCommunicationThread::~MidiCommunicationThread()
{
    stopThread(-1);
    cancelPendingUpdate();
    process.SetThread(nullptr);
}

void MidiCommunicationThread::run()
{
    process.SetThread(this);
    result.store(process.Execute());
    ended.signal();
    triggerAsyncUpdate();
}

void MidiCommunicationThread::Abandon()
{
    abandoned.store(true);
    signalThreadShouldExit();
}

bool MidiCommunicationThread::CurrentThreadIsAbandoned()
{
    const auto* current = dynamic_cast<MidiCommunicationThread*>(juce::Thread::getCurrentThread());
    return current != nullptr && current->abandoned.load();
}

void MidiCommunicationThread::handleAsyncUpdate()
{
    callListeners([](MidiCommunicationThreadListener& listener) { listener.OnThreadFinished(); });
}

} // namespace midi
