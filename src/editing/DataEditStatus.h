#pragma once

#include "base/AsyncNotifyingSingleton.h"

#include <juce_events/juce_events.h>

namespace editing
{

class DataEditStatusListener
{
public:
    virtual ~DataEditStatusListener() = default;
    virtual void dataEditStatusChanged(bool edited) = 0;
};

// Whether the library differs from its file: the undo history's position is
// compared with the position it had when the library was last opened, saved
// or created, so undoing or redoing away from that point marks the library
// modified and coming back to it clears the mark. Listeners are called later
// on the message thread, once per turn.
class DataEditStatus : public base::AsyncNotifyingSingleton<DataEditStatus, DataEditStatusListener>
{
public:
    DataEditStatus() = default;

    bool isEdited() const { return edited; }
    void setEdited(bool newEdited);

    // The state the library's undo history has reached: each performed change
    // moves it to a number of its own, undoing moves it back.
    juce::int64 getHistoryPosition() const { return position; }
    void moveHistoryTo(juce::int64 newPosition);
    // The library now equals its file (opened, saved or created).
    void markSaved();
    // The library differs from its file wherever its undo history goes (a
    // recovered copy of unsaved changes), until it is saved or replaced.
    void markUnsaved();

private:
    void notify(DataEditStatusListener& observer) override { observer.dataEditStatusChanged(edited); }

    bool edited = false;
    juce::int64 position = 0;
    juce::int64 savedPosition = 0;

    JUCE_DECLARE_NON_COPYABLE(DataEditStatus)
};

} // namespace editing
