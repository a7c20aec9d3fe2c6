#include "ui/ConnectionStatusText.h"

#include "base/CQJEResource.h"
#include "midi/device/MidiDeviceManager.h"

namespace x58147_ui
{

juce::String ConnectionStatusText::describe()
{
    const auto* strings = CQJEResource::getInstance();
    const auto* devices = midi::MidiDeviceManager::getInstance();
    if (!devices->IsOpened())
        return strings->getLocalizedText("ConnectionStatusNone");
    // A synthesizer that answered the device inquiry left its member code.
    const auto* key =
        devices->GetMemberCode() >= 0 ? "ConnectionStatusConnected" : "ConnectionStatusNoAnswer";
    return strings->getLocalizedText(key)
        .replace("%1", devices->GetMidiInPortName())
        .replace("%2", devices->GetMidiOutPortName());
}

} // namespace x58147_ui
