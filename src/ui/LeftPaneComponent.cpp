/*
 * Builds the program list over the library data and the preset library. It sets the table's names,
 * colours, drag types and look and feel, and keeps the row height equal to the stored preference.
 */
#include "ui/LeftPaneComponent.h"

#include "base/PreferencesData.h"
#include "data/DataCenter.h"
#include "ui/PresetDataDragItem.h"
#include "ui/ProgramListDragItem.h"

#include <algorithm>

namespace ui
{

LeftPaneComponent::LeftPaneComponent()
    : view(data::DataCenter::getInstance()->getLibraryData()),
      controller(data::DataCenter::getInstance()->getPresetLibrary()), list(view, controller)
{
    setName("LeftPane");
    auto& table = list.getTable();
    table.setName("Program List");
    // Sets the initial row height before the component starts listening for later changes.
    preferencesDataChanged();
    table.setHeaderHeight(headerHeight);
    table.setDragTypeNames(ProgramListDragItem::typeName, PresetDataDragItem::typeName);
    table.setColour(juce::ListBox::backgroundColourId, juce::Colours::black);
    auto& header = table.getHeader();
    header.setColour(juce::TableHeaderComponent::textColourId, juce::Colours::white);
    header.setColour(juce::TableHeaderComponent::backgroundColourId, juce::Colour(0xff111111));
    header.setColour(juce::TableHeaderComponent::highlightColourId, juce::Colour(0xff111111));
    table.setLookAndFeel(&lookAndFeel);
    table.setInsertionLineColour(juce::Colour(insertionLineColour));
    table.setCopyTargetColour(juce::Colour(copyTargetColour));
    addAndMakeVisible(list);
    base::PreferencesDataChangeBroadcaster::getInstance()->addListener(this);
}

LeftPaneComponent::~LeftPaneComponent()
{
    if (auto* broadcaster = base::PreferencesDataChangeBroadcaster::getInstanceWithoutCreating())
        broadcaster->removeListener(this);
    // Detaches the table from the look and feel, which is a member of this component.
    list.getTable().setLookAndFeel(nullptr);
}

void LeftPaneComponent::resized()
{
    list.setBounds(getLocalBounds());
}

void LeftPaneComponent::preferencesDataChanged()
{
    const auto height = getPreferredRowHeight();
    // Both the view and the table keep a row height, and setting only one would leave them
    // different.
    view.setRowHeight(height);
    list.getTable().setRowHeight(height);
}

int LeftPaneComponent::getPreferredRowHeight()
{
    return base::PreferencesData::getInstance()->getProgramListHeight();
}

} // namespace ui
