/*
 * Delivers the preset change notice to every observer when the queued asynchronous update runs.
 */
#include "data/PresetDataChangeBroadcaster.h"

namespace data
{

// Cancelling here keeps a queued update from reaching handleAsyncUpdate after destruction.
PresetDataChangeBroadcaster::~PresetDataChangeBroadcaster()
{
    cancelPendingUpdate();
}

void PresetDataChangeBroadcaster::handleAsyncUpdate()
{
    callListeners([](PresetDataChangeBroadcasterObserver& observer) { observer.presetDataChanged(); });
}

} // namespace data
