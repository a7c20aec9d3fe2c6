#include "midi/communication/DeviceHistory.h"

#include "midi/device/MidiDeviceManager.h"
#include "midi/process/DeviceCommunicationProcess.h"

namespace x58147_midi
{

namespace
{
juce::String portName(bool input)
{
    auto* manager = midi::MidiDeviceManager::getInstance();
    auto& port = manager->GetCQJEMidi();
    const auto index = input ? manager->FindMidiInIndex() : manager->FindMidiOutIndex();
    if (index >= 0)
        return input ? port.GetMidiInDeviceName(index) : port.GetMidiOutDeviceName(index);
    return input ? manager->GetMidiInPortName() : manager->GetMidiOutPortName();
}
} // namespace

void DeviceHistory::describe(history::HistoryEntry& entry, const DeviceCommunicationProcess& process)
{
    entry.portIn = portName(true);
    entry.portOut = portName(false);
    entry.source = entry.portOut;
    entry.device = process.GetDeviceIdentity();
}

juce::String DeviceHistory::currentSource()
{
    return portName(false);
}

} // namespace x58147_midi
