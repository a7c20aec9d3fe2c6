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

void DataEditStatus::markUnsaved()
{
    // Every position the history can reach is 0 or above.
    savedPosition = -1;
    setEdited(true);
}

} // namespace editing
