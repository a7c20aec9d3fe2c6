/*
 * Polls every checkMilliseconds on a timer. While the ports are open, it closes the lost ones.
 * When they are closed and the device list has changed, it either starts an auto scan or opens the
 * stored ports directly. A scan's end must be reported through scanFinished, and the callback runs
 * only after openPorts succeeds.
 */
#include "application/SynthesizerConnectionWatcher.h"

#include "midi/device/MidiDeviceManager.h"
#include "midi/process/MidiCommunicationRunner.h"

namespace application
{

SynthesizerConnectionWatcher::SynthesizerConnectionWatcher(std::function<void()> onReconnected)
    : reconnected(std::move(onReconnected))
{
}

SynthesizerConnectionWatcher::~SynthesizerConnectionWatcher()
{
    stopTimer();
}

void SynthesizerConnectionWatcher::start()
{
    // The first question only starts watching the devices.
    midi::MidiDeviceManager::getInstance()->getMidiService().devicesChanged();
    startTimer(checkMilliseconds);
}

void SynthesizerConnectionWatcher::timerCallback()
{
    auto* manager = midi::MidiDeviceManager::getInstance();
    // The whole tick is skipped, without asking about device changes, while a transfer runs, while
    // quitting is not allowed, or while its own scan is pending.
    if (midi::isCommunicationRunning() || !midi::MidiDeviceManager::isQuitAllowed() || searching)
        return;
    const auto changed = manager->getMidiService().devicesChanged();
    if (manager->isOpened())
    {
        manager->closeLostPorts();
        return;
    }
    if (!changed)
        return;
    if (manager->isAutoScan())
    {
        searching = true;
        manager->startScan();
    }
    else
        openFoundPorts();
}

void SynthesizerConnectionWatcher::scanFinished()
{
    if (!searching)
        return;
    searching = false;
    openFoundPorts();
}

void SynthesizerConnectionWatcher::openFoundPorts()
{
    if (midi::MidiDeviceManager::getInstance()->openPorts() && reconnected)
        reconnected();
}

} // namespace application
