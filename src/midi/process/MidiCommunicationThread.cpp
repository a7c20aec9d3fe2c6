#include "midi/process/MidiCommunicationThread.h"

#include "midi/device/MidiDeviceManager.h"

namespace midi
{

MidiCommunicationThread::MidiCommunicationThread(MidiCommunicationProcess& processToRun)
    : AbandonableThread("MidiCommunicationThread"), process(processToRun)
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

void MidiCommunicationThread::Cancel()
{
    signalThreadShouldExit();
    if (auto* manager = MidiDeviceManager::getInstanceWithoutCreating())
        manager->GetCQJEMidi().AbortSend();
}

void MidiCommunicationThread::Abandon()
{
    MarkAbandoned();
    Cancel();
}

void MidiCommunicationThread::handleAsyncUpdate()
{
    callListeners([](MidiCommunicationThreadListener& listener) { listener.OnThreadFinished(); });
}

} // namespace midi
