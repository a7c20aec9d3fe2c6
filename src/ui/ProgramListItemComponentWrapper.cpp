/*
 * One cell component that the table reuses for either a name label or a tuning combo box. show
 * records the row and selection, points the shared forwarder at the row, and swaps children only
 * when needed. Both children report through that one forwarder, so its row must be set on every
 * show.
 */
#include "ui/ProgramListItemComponentWrapper.h"

namespace ui
{

ProgramListItemComponentWrapper::ProgramListItemComponentWrapper(ProgramListItemMouseListener& mouseTarget)
    : mouseForwarder(mouseTarget)
{
    // Not the label's in-place editor: dragging there selects text.
    label.addMouseListener(&mouseForwarder, false);
    // The combo box's own text label covers most of it.
    comboBox.addMouseListener(&mouseForwarder, true);
}

ProgramListItemComponentWrapper::~ProgramListItemComponentWrapper()
{
    // Detaches the forwarder before the member children are destroyed.
    label.removeMouseListener(&mouseForwarder);
    comboBox.removeMouseListener(&mouseForwarder);
}

void ProgramListItemComponentWrapper::showLabel(int newRow, bool isSelected, const juce::String& name,
                                                const juce::Font& font, int rowHeight)
{
    // Setting the text closes the editor; a repaint of the row being renamed must not.
    const bool keepEdit = label.isBeingEdited() && newRow == row;
    show(label, newRow, isSelected, labelWidth, rowHeight);
    label.setFont(font);
    if (!keepEdit)
        label.setText(name, juce::dontSendNotification);
    label.setColour(juce::Label::textColourId, isSelected ? juce::Colours::white : juce::Colour(0xffd3d3d3));
}

void ProgramListItemComponentWrapper::showComboBox(int newRow, bool isSelected, int entry, bool dark,
                                                   int rowHeight)
{
    show(comboBox, newRow, isSelected, comboBoxWidth, rowHeight);
    comboBox.showEntry(entry, dark);
    comboBox.setColour(juce::ComboBox::textColourId,
                       isSelected ? juce::Colours::white : juce::Colour(0xffd3d3d3));
}

void ProgramListItemComponentWrapper::show(juce::Component& child, int newRow, bool isSelected, int width,
                                           int height)
{
    row = newRow;
    selected = isSelected;
    mouseForwarder.setRow(newRow);
    // Swaps children only when the wanted one is not shown, so repaints do not remove and re-add
    // it. removeAllChildren takes away the other child.
    if (child.getParentComponent() != this)
    {
        removeAllChildren();
        addAndMakeVisible(child);
    }
    child.setBounds(0, 0, width, height);
}

} // namespace ui
