/*
 * Funnels direct calls and changes from watched broadcasters into one asynchronous update request.
 */
#include "base/PreferencesDataChangeBroadcaster.h"

namespace base
{

void PreferencesDataChangeBroadcaster::notifyChange()
{
    triggerAsyncUpdate();
}

void PreferencesDataChangeBroadcaster::changeListenerCallback(juce::ChangeBroadcaster*)
{
    notifyChange();
}

} // namespace base
