#pragma once

#include "base/ListenerHolder.h"
#include "base/Singleton.h"

#include <juce_events/juce_events.h>

namespace data
{

class PresetDataChangeBroadcasterObserver
{
public:
    virtual ~PresetDataChangeBroadcasterObserver() = default;
    // The preset library or a preset's information changed.
    virtual void presetDataChanged() = 0;
};

// Tells observers that the presets changed, once per turn of the message loop.
class PresetDataChangeBroadcaster : public Singleton<PresetDataChangeBroadcaster>,
                                    public ListenerHolder<PresetDataChangeBroadcasterObserver>,
                                    public juce::AsyncUpdater,
                                    public juce::DeletedAtShutdown
{
public:
    ~PresetDataChangeBroadcaster() override;

    void notifyPresetDataChanged() { triggerAsyncUpdate(); }

    void handleAsyncUpdate() override;
};

} // namespace data
