#pragma once

#include "base/AsyncNotifyingSingleton.h"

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
class DataEditStatus : public AsyncNotifyingSingleton<DataEditStatus, DataEditStatusListener>
{
public:
    DataEditStatus() = default;

    bool isEdited() const { return edited; }
    void setEdited(bool newEdited);

private:
    void notify(DataEditStatusListener& observer) override { observer.dataEditStatusChanged(edited); }

    bool edited = false;

    JUCE_DECLARE_NON_COPYABLE(DataEditStatus)
};

} // namespace application
