#pragma once

#include "base/ListenerHolder.h"
#include "base/Singleton.h"

#include <juce_events/juce_events.h>

namespace application
{

class DataEditStatusListener
{
public:
    virtual ~DataEditStatusListener() = default;
    virtual void dataEditStatusChanged(bool edited) = 0;
};

// Whether the library changed since it was last opened, saved or created.
// Listeners are called later on the message thread, once per turn.
class DataEditStatus : public ListenerHolder<DataEditStatusListener>,
                       public Singleton<DataEditStatus>,
                       public juce::AsyncUpdater,
                       public juce::DeletedAtShutdown
{
public:
    DataEditStatus() = default;
    ~DataEditStatus() override;

    bool isEdited() const { return edited; }
    void setEdited(bool newEdited);

private:
    void handleAsyncUpdate() override;

    bool edited = false;

    JUCE_DECLARE_NON_COPYABLE(DataEditStatus)
};

} // namespace application
