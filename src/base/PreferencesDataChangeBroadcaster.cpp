#include "base/PreferencesDataChangeBroadcaster.h"

namespace application
{

PreferencesDataChangeBroadcaster::~PreferencesDataChangeBroadcaster()
{
    cancelPendingUpdate();
}

void PreferencesDataChangeBroadcaster::notifyChange()
{
    triggerAsyncUpdate();
}

void PreferencesDataChangeBroadcaster::handleAsyncUpdate()
{
    callListeners([](PreferencesDataChangeBroadcasterObserver& observer)
                  { observer.preferencesDataChanged(); });
}

void PreferencesDataChangeBroadcaster::changeListenerCallback(juce::ChangeBroadcaster*)
{
    notifyChange();
}

} // namespace application
