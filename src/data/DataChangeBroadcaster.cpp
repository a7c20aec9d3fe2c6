/*
 * Delivers the coalesced library-change notification to observers and drops it on destruction.
 */
#include "data/DataChangeBroadcaster.h"

namespace data
{

DataChangeBroadcaster::~DataChangeBroadcaster()
{
    cancelPendingUpdate();
}

void DataChangeBroadcaster::handleAsyncUpdate()
{
    callListeners([](DataChangeObserver& observer) { observer.dataChanged(); });
}

} // namespace data
