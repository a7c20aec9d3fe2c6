/*
 * An unchanged path triggers nothing; a changed one schedules the listeners' call.
 */
#include "editing/LastSavedFileStatus.h"

namespace editing
{

void LastSavedFileStatus::setPath(const juce::String& newPath)
{
    if (path == newPath)
        return;
    path = newPath;
    triggerAsyncUpdate();
}

} // namespace editing
