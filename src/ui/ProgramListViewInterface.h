/*
 * Abstract table model for the program list that also holds a list of ProgramListViewListener, so
 * that mouse events from cell components can be passed on. Its methods mirror a table model's
 * column, painting and cell component calls.
 */
#pragma once

#include "base/ListenerHolder.h"
#include "ui/ProgramListViewListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// The program list's columns, painted cells and cell components.
class ProgramListViewInterface : public base::ListenerHolder<ProgramListViewListener>
{
public:
    virtual int getNumRows() = 0;
    virtual int getNumColumns() = 0;
    virtual juce::String getColumnTitle(int columnId) = 0;
    virtual int getColumnWidth(int columnId) = 0;
    virtual int getColumnMinimumWidth() = 0;
    virtual int getColumnFlags() = 0;
    virtual void paintRowBackground(juce::Graphics&, int row, int width, int height, bool selected) = 0;
    virtual void paintCell(juce::Graphics&, int row, int columnId, int width, int height, bool selected) = 0;
    // Returns the component for a cell, given the one created for it before, or nullptr when the
    // cell is painted.
    virtual juce::Component* refreshComponentForCell(int row, int columnId, bool selected,
                                                     juce::Component* existing) = 0;
};

} // namespace ui
