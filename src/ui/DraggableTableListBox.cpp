/*
 * Follows a drag over the table. isInterestedInDragSource classifies the drag as programs or as
 * presets and history. The enter and move callbacks turn the pointer into an insertion index, a
 * row under the mouse and a scroll speed. A timer then scrolls near the edges and keeps the
 * indicator current. paintDropIndicator draws each row from that shared state; itemDropped
 * recomputes it once more, clears it, and reports the drop to the listener by its kind.
 */
#include "ui/DraggableTableListBox.h"

#include "ui/DragItemDescription.h"
#include "ui/history/HistoryProgramDragItem.h"

#include <algorithm>

namespace ui
{

DraggableTableListBox::DraggableTableListBox(const juce::String& name, juce::TableListBoxModel* model)
    : juce::TableListBox(name, model)
{
}

void DraggableTableListBox::setDragTypeNames(const juce::String& programs, const juce::String& presets)
{
    programTypeName = programs;
    presetTypeName = presets;
}

bool DraggableTableListBox::isCopyWanted() const
{
    // Preset and history drags are always copies; program drags are copies only while Ctrl is
    // held.
    return presetsDragged || juce::ModifierKeys::currentModifiers.isCtrlDown();
}

void DraggableTableListBox::paintDropIndicator(juce::Graphics& g, int row, int width, int height)
{
    if (!dragOver)
        return;
    // In copy mode only the row under the mouse is filled, so nothing shows while that row is -1
    // (over the header or below the last row).
    if (copyShown)
    {
        if (row == rowUnderMouse)
        {
            g.setColour(copyTargetColour);
            g.fillRect(0, 0, width, height);
        }
        return;
    }
    // In move mode a 2-pixel line marks the gap: at the top of row insertionIndex, or at the
    // bottom of the last row when inserting after it.
    g.setColour(insertionLineColour);
    if (row == insertionIndex)
        g.fillRect(0, 0, width, 2);
    else if (insertionIndex == getNumRows() && row == getNumRows() - 1)
        g.fillRect(0, height - 2, width, 2);
}

void DraggableTableListBox::updateDropPosition(juce::Point<int> position)
{
    lastPosition = position;
    copyShown = isCopyWanted();
    const auto rowHeight = std::max(1, getRowHeight());
    const auto headerHeight = getHeaderHeight();
    const auto viewY = getViewport()->getViewPositionY();
    const auto y = position.y;
    if (y < headerHeight)
    {
        insertionIndex = -1;
        rowUnderMouse = -1;
    }
    else
    {
        // Adding half a row rounds to the nearest gap. With rows 20 high, a 28-pixel header and no
        // scroll, y 37 gives gap 0 and y 38 gives gap 1. The clamp lets space below the last row
        // mean the end.
        insertionIndex = std::clamp((rowHeight / 2 + viewY + y - headerHeight) / rowHeight, 0, getNumRows());
        // Unrounded, so with the same numbers y 38 is still row 0.
        const auto row = (viewY + y - headerHeight) / rowHeight;
        rowUnderMouse = row < getNumRows() ? row : -1;
    }

    // The speed grows with the square of the depth into a half-row band under the header or at the
    // bottom edge. With half 10 and header 28, y 30 has depth -8, giving speed -64/3600; above the
    // band the depth stays at -10.
    const auto half = rowHeight / 2;
    double depth = 0.0;
    if (y < headerHeight + half)
        depth = -std::min(headerHeight + half - y, half);
    else if (y > getHeight() - half - 1)
        depth = y + half - getHeight() + 1;
    scrollSpeed = (depth < 0 ? -1.0 : 1.0) * depth * depth / 3600.0;
    repaint();
}

void DraggableTableListBox::timerCallback()
{
    const auto viewY = getViewport()->getViewPositionY();
    scrollStep();
    // The rows move under a still pointer, and Ctrl may change without a move: the
    // indicator follows both, so it always shows what a drop would do.
    if (getViewport()->getViewPositionY() != viewY || copyShown != isCopyWanted())
        updateDropPosition(lastPosition);
}

void DraggableTableListBox::scrollStep()
{
    auto* viewport = getViewport();
    auto* content = viewport->getViewedComponent();
    if (scrollSpeed == 0.0 || content == nullptr)
        return;
    const auto range = content->getHeight() - viewport->getViewHeight();
    if (range <= 0)
        return;
    // This reduces to viewY + speed * range: with a range of 3600 and speed -64/3600 the view
    // moves up 64 pixels per tick. Negative results are clamped to 0.
    const auto position =
        static_cast<double>(range) * (scrollSpeed + viewport->getViewPositionY() / double(range));
    viewport->setViewPosition(viewport->getViewPositionX(), std::max(0, static_cast<int>(position)));
}

bool DraggableTableListBox::isInterestedInDragSource(const SourceDetails& details)
{
    std::vector<int> numbers;
    // Programs are checked first, and a match clears the flag so the copy choice follows Ctrl.
    // Preset and history drags set the flag; anything else is refused.
    if (DragItemDescription::read(details.description, programTypeName, numbers))
        presetsDragged = false;
    else if (DragItemDescription::read(details.description, presetTypeName, numbers) ||
             HistoryProgramDragItem::describes(details.description))
        presetsDragged = true;
    else
        return false;
    return true;
}

void DraggableTableListBox::itemDragEnter(const SourceDetails& details)
{
    dragOver = true;
    updateDropPosition(details.localPosition);
    // The timer runs from enter until exit or drop, when resetDragState stops it.
    startTimer(scrollIntervalMs);
}

void DraggableTableListBox::itemDragMove(const SourceDetails& details)
{
    dragOver = true;
    updateDropPosition(details.localPosition);
}

void DraggableTableListBox::itemDragExit(const SourceDetails&)
{
    resetDragState();
}

// Returns every drag field to its idle value and repaints so the indicator disappears.
void DraggableTableListBox::resetDragState()
{
    stopTimer();
    dragOver = false;
    insertionIndex = -1;
    rowUnderMouse = -1;
    scrollSpeed = 0.0;
    copyShown = false;
    repaint();
}

void DraggableTableListBox::itemDropped(const SourceDetails& details)
{
    // The framework fades the drag image out over the list, and the drop's edit and redraw
    // held that fade on the screen until the mouse moved again: the image goes at once.
    juce::Desktop::getInstance().getAnimator().cancelAllAnimations(true);
    // Where the pointer is now, over the rows as they are scrolled now.
    updateDropPosition(details.localPosition);
    // Copied before resetDragState sets both to -1.
    const auto index = insertionIndex;
    const auto row = rowUnderMouse;
    resetDragState();
    if (dropListener == nullptr)
        return;
    std::vector<int> numbers;
    std::vector<data::ProgramData> programs;
    // History is tried first, then presets, then programs. Only programs get the insertion index
    // and the Ctrl state at the moment of the drop.
    if (HistoryProgramDragItem::read(details.description, programs))
        dropListener->historyProgramsDropped(programs, row);
    else if (DragItemDescription::read(details.description, presetTypeName, numbers))
        dropListener->presetsDropped(numbers, row);
    else if (DragItemDescription::read(details.description, programTypeName, numbers))
        dropListener->programsDropped(numbers, index, row, juce::ModifierKeys::currentModifiers.isCtrlDown());
}

} // namespace ui
