#pragma once

#include "base/AsyncNotifyingSingleton.h"

#include <juce_events/juce_events.h>

namespace editing
{

class LastSavedFileStatusListener
{
public:
    virtual ~LastSavedFileStatusListener() = default;
    virtual void lastSavedFileChanged(const juce::String& path) = 0;
};

// The full path of the library file last opened or saved (empty at first).
// Listeners are called later on the message thread, once per turn.
class LastSavedFileStatus
    : public base::AsyncNotifyingSingleton<LastSavedFileStatus, LastSavedFileStatusListener>
{
public:
    LastSavedFileStatus() = default;

    const juce::String& getPath() const { return path; }
    bool hasPath() const { return path.isNotEmpty(); }
    void setPath(const juce::String& newPath);

private:
    void notify(LastSavedFileStatusListener& observer) override { observer.lastSavedFileChanged(path); }

    juce::String path;

    JUCE_DECLARE_NON_COPYABLE(LastSavedFileStatus)
};

} // namespace editing
