#pragma once

#include "base/ListenerHolder.h"
#include "base/Singleton.h"

#include <juce_events/juce_events.h>

namespace application
{

class LastSavedFileStatusListener
{
public:
    virtual ~LastSavedFileStatusListener() = default;
    virtual void lastSavedFileChanged(const juce::String& path) = 0;
};

// The full path of the library file last opened or saved (empty at first).
// Listeners are called later on the message thread, once per turn.
class LastSavedFileStatus : public Singleton<LastSavedFileStatus>,
                            public juce::DeletedAtShutdown,
                            public ListenerHolder<LastSavedFileStatusListener>,
                            public juce::AsyncUpdater
{
public:
    LastSavedFileStatus() = default;
    ~LastSavedFileStatus() override;

    const juce::String& getPath() const { return path; }
    bool hasPath() const { return path.isNotEmpty(); }
    void setPath(const juce::String& newPath);

private:
    void handleAsyncUpdate() override;

    juce::String path;

    JUCE_DECLARE_NON_COPYABLE(LastSavedFileStatus)
};

} // namespace application
