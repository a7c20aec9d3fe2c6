#include "application/PreferencesDataUpdater.h"

#include "base/PreferencesData.h"
#include "base/PreferencesDataChangeBroadcaster.h"
#include "midi/device/MidiDeviceManager.h"
#include "ui/FontLibrary.h"
#include "ui/InterfaceScale.h"

namespace x58147_preferences
{

void PreferencesDataUpdater::applyPortSettings() const
{
    auto* preferences = PreferencesData::getInstance();
    auto* manager = midi::MidiDeviceManager::getInstance();
    if (!preferences->getBool(keys::midiPortAutoScan, true))
    {
        manager->SetAutoScan(false);
        manager->SetMidiInPortName(preferences->getText(keys::midiInPort, {}));
        manager->SetMidiOutPortName(preferences->getText(keys::midiOutPort, {}));
    }
    else
    {
        manager->SetAutoScan(true);
    }
}

void PreferencesDataUpdater::applyListFontSize() const
{
    ui::FontLibrary::getInstance()->setListFontHeight(getListFontHeight());
    application::PreferencesDataChangeBroadcaster::getInstance()->notifyChange();
}

void PreferencesDataUpdater::applyInterfaceSize() const
{
    ui::InterfaceScale::apply(ui::InterfaceScale::chosenPercent());
}

int PreferencesDataUpdater::getListFontHeight()
{
    const auto rowHeight = PreferencesData::getInstance()->getProgramListHeight();
    return static_cast<int>(static_cast<float>(rowHeight) * 0.6f);
}

} // namespace x58147_preferences
