#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace x58147_data
{
class LibraryData;
}

namespace x58147_action
{

// An undoable change of the library that also keeps the modified flag:
// performing sets it, and undoing the first change after the library was
// opened, saved or created clears it again.
class LibraryEditAction : public juce::UndoableAction
{
public:
    bool perform() final;
    bool undo() final;

protected:
    static x58147_data::LibraryData& library();

    virtual void apply() = 0;
    virtual void restore() = 0;

private:
    bool wasEdited = false;
};

} // namespace x58147_action
