#include "editing/LastSavedFileStatus.h"

namespace application
{

void LastSavedFileStatus::setPath(const juce::String& newPath)
{
    if (path == newPath)
        return;
    path = newPath;
    triggerAsyncUpdate();
}

} // namespace application
