#pragma once

#include "ui/DraggableTableListBoxListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// The program list's table: follows a drag of programs or presets over it with
// an insertion line or a copy-target row, scrolls near its edges, and reports drops.
class DraggableTableListBox : public juce::TableListBox, public juce::DragAndDropTarget, private juce::Timer
{
public:
    static constexpr int scrollIntervalMs = 100;

    DraggableTableListBox(const juce::String& name, juce::TableListBoxModel* model);

    void setDropListener(DraggableTableListBoxListener* listener) { dropListener = listener; }
    void setDragTypeNames(const juce::String& programs, const juce::String& presets);
    void setInsertionLineColour(juce::Colour colour) { insertionLineColour = colour; }
    void setCopyTargetColour(juce::Colour colour) { copyTargetColour = colour; }

    bool isDragOver() const { return dragOver; }
    int getInsertionIndex() const { return insertionIndex; }
    int getRowUnderMouse() const { return rowUnderMouse; }
    // Whether the indicator shows a copy (the target row) rather than a move (the line).
    bool isCopyShown() const { return copyShown; }

    // Draws the drop indicator over one row's background while a drag is over the list.
    void paintDropIndicator(juce::Graphics&, int row, int width, int height);

    // Follows the mouse at a position in the list's coordinates.
    void updateDropPosition(juce::Point<int> position);
    // One auto-scroll step at the current speed.
    void scrollStep();

    bool isInterestedInDragSource(const SourceDetails&) override;
    void itemDragEnter(const SourceDetails&) override;
    void itemDragMove(const SourceDetails&) override;
    void itemDragExit(const SourceDetails&) override;
    void itemDropped(const SourceDetails&) override;

private:
    void timerCallback() override;
    void resetDragState();
    bool isCopyWanted() const;

    DraggableTableListBoxListener* dropListener = nullptr;
    juce::String programTypeName{"ProgramListDragItem"};
    juce::String presetTypeName{"PresetDataDragItem"};
    juce::Colour insertionLineColour{0xff0000ff};
    juce::Colour copyTargetColour{0xff0000ff};

    bool dragOver = false;
    bool presetsDragged = false;
    int insertionIndex = -1;
    int rowUnderMouse = -1;
    double scrollSpeed = 0.0;
    juce::Point<int> lastPosition;
    bool copyShown = false;
};

} // namespace ui
