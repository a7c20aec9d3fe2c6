#pragma once

#include "base/AsyncNotifyingSingleton.h"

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
class PresetDataChangeBroadcaster
    : public base::AsyncNotifyingSingleton<PresetDataChangeBroadcaster, PresetDataChangeBroadcasterObserver>
{
public:
    void notifyPresetDataChanged() { triggerAsyncUpdate(); }

private:
    void notify(PresetDataChangeBroadcasterObserver& observer) override { observer.presetDataChanged(); }
};

} // namespace data
