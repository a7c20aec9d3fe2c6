#include "ui/LeftPaneComponent.h"

#include "base/PreferencesData.h"
#include "data/DataCenter.h"
#include "ui/PresetDataDragItem.h"
#include "ui/ProgramListDragItem.h"

#include <algorithm>

namespace x58147_ui
{

LeftPaneComponent::LeftPaneComponent()
    : view(x58147_data::DataCenter::getInstance()->getLibraryData()),
      controller(x58147_data::DataCenter::getInstance()->getPresetLibrary()), list(view, controller)
{
    setName("LeftPane");
    auto& table = list.getTable();
    table.setName("Program List");
    preferencesDataChanged();
    table.setHeaderHeight(headerHeight);
    table.setDragTypeNames(ui::ProgramListDragItem::typeName, ui::PresetDataDragItem::typeName);
    table.setColour(juce::ListBox::backgroundColourId, juce::Colours::black);
    auto& header = table.getHeader();
    header.setColour(juce::TableHeaderComponent::textColourId, juce::Colours::white);
    header.setColour(juce::TableHeaderComponent::backgroundColourId, juce::Colour(0xff111111));
    header.setColour(juce::TableHeaderComponent::highlightColourId, juce::Colour(0xff111111));
    table.setLookAndFeel(&lookAndFeel);
    table.setInsertionLineColour(juce::Colour(insertionLineColour));
    table.setCopyTargetColour(juce::Colour(copyTargetColour));
    addAndMakeVisible(list);
    application::PreferencesDataChangeBroadcaster::getInstance()->addListener(this);
}

LeftPaneComponent::~LeftPaneComponent()
{
    if (auto* broadcaster = application::PreferencesDataChangeBroadcaster::getInstanceWithoutCreating())
        broadcaster->removeListener(this);
    list.getTable().setLookAndFeel(nullptr);
}

void LeftPaneComponent::resized()
{
    list.setBounds(getLocalBounds());
}

void LeftPaneComponent::preferencesDataChanged()
{
    const auto height = getPreferredRowHeight();
    view.setRowHeight(height);
    list.getTable().setRowHeight(height);
}

int LeftPaneComponent::getPreferredRowHeight()
{
    return x58147_preferences::PreferencesData::getInstance()->getProgramListHeight();
}

} // namespace x58147_ui
