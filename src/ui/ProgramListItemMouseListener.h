#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// Where a cell component's mouse events go, with the row of the cell.
class ProgramListItemMouseListener
{
public:
    virtual ~ProgramListItemMouseListener() = default;
    virtual void itemMouseDown(int row, const juce::MouseEvent&) = 0;
    virtual void itemMouseUp(int row, const juce::MouseEvent&) = 0;
    virtual void itemMouseDrag(int row, const juce::MouseEvent&) = 0;
};

} // namespace ui
