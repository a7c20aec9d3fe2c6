#pragma once

#include "base/AsyncNotifyingSingleton.h"

#include <juce_events/juce_events.h>

namespace base
{

class PreferencesDataChangeBroadcasterObserver
{
public:
    virtual ~PreferencesDataChangeBroadcasterObserver() = default;
    virtual void preferencesDataChanged() = 0;
};

// Tells the observers, once per turn of the message loop, that applied
// settings (the list row height) have changed.
class PreferencesDataChangeBroadcaster
    : public AsyncNotifyingSingleton<PreferencesDataChangeBroadcaster,
                                     PreferencesDataChangeBroadcasterObserver>,
      public juce::ChangeListener
{
public:
    void notifyChange();

    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

private:
    void notify(PreferencesDataChangeBroadcasterObserver& observer) override
    {
        observer.preferencesDataChanged();
    }
};

} // namespace base
