/*
 * Takes the names of the MIDI ports in use and writes them, with a device identity, into history
 * entries.
 */
#include "midi/communication/DeviceHistory.h"

#include "midi/device/MidiDeviceManager.h"

namespace midi
{

namespace
{
// Asks the port for the name at the index the manager finds; a negative index falls back to the
// manager's stored port name.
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

DeviceHistory DeviceHistory::current()
{
    DeviceHistory ports;
    ports.portIn = portName(true);
    ports.portOut = portName(false);
    return ports;
}

void DeviceHistory::describe(file::HistoryEntry& entry, const juce::String& identity) const
{
    entry.portIn = portIn;
    entry.portOut = portOut;
    // The output port name doubles as the entry's source.
    entry.source = portOut;
    entry.device = identity;
}

} // namespace midi
