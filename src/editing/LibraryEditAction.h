#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace data
{
class LibraryData;
}

namespace editing
{

// An undoable change of the library that also moves the undo history's
// position, by which the modified flag knows whether the library is back at
// the state of its file: performing (and redoing) moves to this change's own
// position, undoing back to the one before it.
class LibraryEditAction : public juce::UndoableAction
{
public:
    bool perform() final;
    bool undo() final;

protected:
    static data::LibraryData& library();

    virtual void apply() = 0;
    virtual void restore() = 0;

private:
    const juce::int64 ownPosition = ++lastPosition;
    juce::int64 positionBefore = 0;
    // Message thread only, as every action.
    static inline juce::int64 lastPosition = 0;
};

} // namespace editing
