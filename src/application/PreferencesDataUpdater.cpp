#include "application/PreferencesDataUpdater.h"

#include "application/PreferencesData.h"
#include "application/PreferencesDataChangeBroadcaster.h"

namespace x58147_preferences
{

void PreferencesDataUpdater::applyPortSettings() const
{
    // The MIDI device manager takes the scan switch and the port names here.
}

void PreferencesDataUpdater::applyListFontSize() const
{
    // The font library's list entries take getListFontHeight() here.
    application::PreferencesDataChangeBroadcaster::getInstance()->notifyChange();
}

int PreferencesDataUpdater::getListFontHeight()
{
    const auto rowHeight = PreferencesData::getInstance()->getInt(keys::programListHeight, 0);
    return static_cast<int>(static_cast<float>(rowHeight) * 0.6f);
}

} // namespace x58147_preferences
