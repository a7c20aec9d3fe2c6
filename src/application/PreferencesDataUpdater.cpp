/*
 * Pushes stored preferences into the singletons that use them: the port choice into the MIDI
 * device manager, a list font height derived from the row height into the font library, and the
 * chosen interface scale. The font change is followed by a broadcast so that listeners re-read it.
 */
#include "application/PreferencesDataUpdater.h"

#include "base/PreferencesData.h"
#include "base/PreferencesDataChangeBroadcaster.h"
#include "midi/device/MidiDeviceManager.h"
#include "ui/FontLibrary.h"
#include "ui/InterfaceScale.h"

namespace application
{

namespace keys = base::keys;

void PreferencesDataUpdater::applyPortSettings() const
{
    auto* preferences = base::PreferencesData::getInstance();
    auto* manager = midi::MidiDeviceManager::getInstance();
    // Auto scan counts as on when the key is missing. Only with it off are the stored port names
    // passed on, as empty text when none is stored.
    if (!preferences->getBool(keys::midiPortAutoScan, true))
    {
        manager->setAutoScan(false);
        manager->setMidiInPortName(preferences->getText(keys::midiInPort, {}));
        manager->setMidiOutPortName(preferences->getText(keys::midiOutPort, {}));
    }
    else
    {
        manager->setAutoScan(true);
    }
}

void PreferencesDataUpdater::applyListFontSize() const
{
    ui::FontLibrary::getInstance()->setListFontHeight(getListFontHeight());
    // The broadcast comes after the height is set, so listeners that re-read it see the new value.
    base::PreferencesDataChangeBroadcaster::getInstance()->notifyChange();
}

void PreferencesDataUpdater::applyInterfaceSize() const
{
    ui::InterfaceScale::apply(ui::InterfaceScale::chosenPercent());
}

int PreferencesDataUpdater::getListFontHeight()
{
    const auto rowHeight = base::PreferencesData::getInstance()->getProgramListHeight();
    // The product is truncated toward zero, so a row height of 30 gives 18 and one of 22 gives 13
    // (from 13.2).
    return static_cast<int>(static_cast<float>(rowHeight) * 0.6f);
}

} // namespace application
