#pragma once

#include "ui/ProgramListItemMouseListener.h"

namespace ui
{

// Listens to a cell's label and combo box and passes mouse down, up and drag
// on with the cell's current row.
class ProgramListItemMouseListenerHolder : public juce::MouseListener
{
public:
    explicit ProgramListItemMouseListenerHolder(ProgramListItemMouseListener& target) : target(target) {}

    void setRow(int newRow) { row = newRow; }
    int getRow() const { return row; }

    void mouseDown(const juce::MouseEvent& e) override { target.itemMouseDown(row, e); }
    void mouseUp(const juce::MouseEvent& e) override { target.itemMouseUp(row, e); }
    void mouseDrag(const juce::MouseEvent& e) override { target.itemMouseDrag(row, e); }

private:
    ProgramListItemMouseListener& target;
    int row = -1;
};

} // namespace ui
