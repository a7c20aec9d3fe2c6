#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// Receives the mouse events of the list's cell components, so that they select and drag rows.
class ProgramListViewListener
{
public:
    virtual ~ProgramListViewListener() = default;
    virtual void programListItemMouseDown(int row, const juce::MouseEvent&) = 0;
    virtual void programListItemMouseUp(int row, const juce::MouseEvent&) = 0;
    virtual void programListItemMouseDrag(int row, const juce::MouseEvent&) = 0;
};

} // namespace ui
