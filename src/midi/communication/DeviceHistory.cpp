#include "midi/communication/DeviceHistory.h"

#include "midi/device/MidiDeviceManager.h"
#include "midi/process/DeviceCommunicationProcess.h"

namespace midi
{

namespace
{
juce::String portName(bool input)
{
    auto* manager = midi::MidiDeviceManager::getInstance();
    auto& port = manager->getMidiPort();
    const auto index = input ? manager->findMidiInIndex() : manager->findMidiOutIndex();
    if (index >= 0)
        return input ? port.getMidiInDeviceName(index) : port.getMidiOutDeviceName(index);
    return input ? manager->getMidiInPortName() : manager->getMidiOutPortName();
}
} // namespace

void DeviceHistory::describe(file::HistoryEntry& entry, const DeviceCommunicationProcess& process)
{
    entry.portIn = portName(true);
    entry.portOut = portName(false);
    entry.source = entry.portOut;
    entry.device = process.getDeviceIdentity();
}

juce::String DeviceHistory::currentSource()
{
    return portName(false);
}

} // namespace midi
