#pragma once

#include "base/AsyncNotifyingSingleton.h"

#include <juce_events/juce_events.h>

namespace data
{

class DataChangeObserver
{
public:
    virtual ~DataChangeObserver() = default;
    // The library changed somehow; re-read whatever is shown.
    virtual void dataChanged() = 0;
};

// Tells observers that the library changed, once per turn of the message loop
// however many changes came. Also a change listener of the undo manager.
class DataChangeBroadcaster : public base::AsyncNotifyingSingleton<DataChangeBroadcaster, DataChangeObserver>,
                              public juce::ChangeListener
{
public:
    void notifyDataChanged() { triggerAsyncUpdate(); }

    void changeListenerCallback(juce::ChangeBroadcaster*) override { triggerAsyncUpdate(); }

private:
    void notify(DataChangeObserver& observer) override { observer.dataChanged(); }
};

} // namespace data
