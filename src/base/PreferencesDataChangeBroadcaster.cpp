#include "base/PreferencesDataChangeBroadcaster.h"

namespace application
{

void PreferencesDataChangeBroadcaster::notifyChange()
{
    triggerAsyncUpdate();
}

void PreferencesDataChangeBroadcaster::changeListenerCallback(juce::ChangeBroadcaster*)
{
    notifyChange();
}

} // namespace application
