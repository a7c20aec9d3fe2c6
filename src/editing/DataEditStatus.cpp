#include "editing/DataEditStatus.h"

namespace editing
{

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

} // namespace editing
