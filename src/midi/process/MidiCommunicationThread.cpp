#include "midi/process/MidiCommunicationThread.h"

#include "midi/device/MidiDeviceManager.h"
#include "midi/protocol/MidiCommunicationTask.h"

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
    x58147_midi::MidiCommunicationTask::SetAbandonFlagOfThisThread(&abandoned);
    result.store(process.Execute());
    x58147_midi::MidiCommunicationTask::SetAbandonFlagOfThisThread(nullptr);
    ended.signal();
    triggerAsyncUpdate();
}

void MidiCommunicationThread::Cancel()
{
    signalThreadShouldExit();
    if (auto* manager = MidiDeviceManager::getInstanceWithoutCreating())
        manager->GetCQJEMidi().AbortSend();
}

void MidiCommunicationThread::Abandon()
{
    abandoned.store(true);
    Cancel();
}

void MidiCommunicationThread::handleAsyncUpdate()
{
    callListeners([](MidiCommunicationThreadListener& listener) { listener.OnThreadFinished(); });
}

} // namespace midi
