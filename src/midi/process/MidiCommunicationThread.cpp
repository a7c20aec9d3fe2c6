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
    process.setThread(nullptr);
}

bool MidiCommunicationThread::start()
{
    if (startThread())
        return true;
    finish(process.reportResult(resultFailedToOpenDialog));
    return false;
}

void MidiCommunicationThread::run()
{
    process.setThread(this);
    const ScopedAbandonFlag abandonFlag(*this);
    int code = resultFailedToOpenDialog;
    {
        // Given back before the end is told: ports closed after the run find the receive thread at work.
        const ScopedPortEvents portEvents(process.usesPorts());
        // An exception must not end the program, nor leave the dialog or the console waiting.
        try
        {
            code = process.execute();
        }
        catch (...)
        {
            code = process.reportResult(resultFailedToOpenDialog);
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

void MidiCommunicationThread::cancel()
{
    signalThreadShouldExit();
    if (!process.usesPorts())
        return;
    if (auto* manager = MidiDeviceManager::getInstanceWithoutCreating())
        manager->getMidiPort().abortSend();
}

void MidiCommunicationThread::abandon()
{
    markAbandoned();
    cancel();
}

void MidiCommunicationThread::handleAsyncUpdate()
{
    callListeners([](MidiCommunicationThreadListener& listener) { listener.onThreadFinished(); });
}

} // namespace midi
