/*
 * Builds the status line from the device manager: the no-connection text when no ports are open,
 * otherwise a connected or no-answer text with %1 and %2 replaced by the input and output port
 * names.
 */
#include "ui/ConnectionStatusText.h"

#include "base/StringTable.h"
#include "midi/device/MidiDeviceManager.h"

namespace ui
{

juce::String ConnectionStatusText::describe()
{
    const auto* strings = base::StringTable::getInstance();
    const auto* devices = midi::MidiDeviceManager::getInstance();
    if (!devices->isOpened())
        return strings->getLocalizedText("ConnectionStatusNone");
    // A synthesizer that answered the device inquiry left its member code.
    const auto* key =
        devices->getMemberCode() >= 0 ? "ConnectionStatusConnected" : "ConnectionStatusNoAnswer";
    return strings->getLocalizedText(key)
        .replace("%1", devices->getMidiInPortName())
        .replace("%2", devices->getMidiOutPortName());
}

} // namespace ui
