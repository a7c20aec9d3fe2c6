#include "midi/process/MidiCommunicationThread.h"

#include "midi/device/MidiDeviceManager.h"
#include "midi/protocol/MidiCommunicationTask.h"

namespace midi
{

MidiCommunicationThread::MidiCommunicationThread(MidiCommunicationProcess& processToRun, size_t stackSize)
    : AbandonableThread("MidiCommunicationThread", stackSize), process(processToRun)
{
}

MidiCommunicationThread::~MidiCommunicationThread()
{
    stopThread(-1);
    cancelPendingUpdate();
    process.SetThread(nullptr);
}

bool MidiCommunicationThread::Start()
{
    if (startThread())
        return true;
    finish(process.ReportResult(resultFailedToOpenDialog));
    return false;
}

void MidiCommunicationThread::run()
{
    process.SetThread(this);
    const ScopedAbandonFlag abandonFlag(*this);
    int code = resultFailedToOpenDialog;
    {
        // Given back before the end is told: ports closed after the run find the receive thread at work.
        const ScopedPortEvents portEvents;
        // An exception must not end the program, nor leave the dialog or the console waiting.
        try
        {
            code = process.Execute();
        }
        catch (...)
        {
            code = process.ReportResult(resultFailedToOpenDialog);
        }
    }
    finish(code);
}

void MidiCommunicationThread::finish(int code)
{
    result.store(code);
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
