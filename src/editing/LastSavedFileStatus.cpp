#include "editing/LastSavedFileStatus.h"

namespace application
{

LastSavedFileStatus::~LastSavedFileStatus()
{
    cancelPendingUpdate();
}

void LastSavedFileStatus::setPath(const juce::String& newPath)
{
    if (path == newPath)
        return;
    path = newPath;
    triggerAsyncUpdate();
}

void LastSavedFileStatus::handleAsyncUpdate()
{
    callListeners([this](LastSavedFileStatusListener& listener) { listener.lastSavedFileChanged(path); });
}

} // namespace application
