#pragma once

#include "editing/LibraryEditAction.h"

namespace editing
{

// Stores an edit of the current tuning into a user tuning. The edit buffer is
// captured at construction, so a redo restores exactly the edit that was made
// whatever the buffer holds by then.
template <typename Current, typename Tune> class TuningEditAction : public LibraryEditAction
{
protected:
    explicit TuningEditAction(int number)
        : tuningNumber(number), edit(Current::getInstance()->getEditBuffer())
    {
    }

    virtual Tune& libraryTune() = 0;
    // Stores the current tuning's edit buffer into the library and sends it.
    virtual void store() = 0;

    void apply() override
    {
        previous = libraryTune();
        Current::getInstance()->setEditBuffer(edit);
        store();
    }

    void restore() override { libraryTune() = previous; }

    const int tuningNumber;

private:
    const Tune edit;
    Tune previous;
};

} // namespace editing
