#pragma once

#include "base/ListenerHolder.h"
#include "base/Singleton.h"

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
class DataChangeBroadcaster : public Singleton<DataChangeBroadcaster>,
                              public ListenerHolder<DataChangeObserver>,
                              public juce::AsyncUpdater,
                              public juce::DeletedAtShutdown,
                              public juce::ChangeListener
{
public:
    ~DataChangeBroadcaster() override;

    void notifyDataChanged() { triggerAsyncUpdate(); }

    void changeListenerCallback(juce::ChangeBroadcaster*) override { triggerAsyncUpdate(); }
    void handleAsyncUpdate() override;
};

} // namespace data
