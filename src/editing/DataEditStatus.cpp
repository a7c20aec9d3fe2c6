#include "editing/DataEditStatus.h"

namespace application
{

DataEditStatus::~DataEditStatus()
{
    cancelPendingUpdate();
}

void DataEditStatus::setEdited(bool newEdited)
{
    if (edited == newEdited)
        return;
    edited = newEdited;
    triggerAsyncUpdate();
}

void DataEditStatus::moveHistoryTo(juce::int64 newPosition)
{
    position = newPosition;
    setEdited(position != savedPosition);
}

void DataEditStatus::markSaved()
{
    savedPosition = position;
    setEdited(false);
}

void DataEditStatus::handleAsyncUpdate()
{
    callListeners([this](DataEditStatusListener& listener) { listener.dataEditStatusChanged(edited); });
}

} // namespace application
