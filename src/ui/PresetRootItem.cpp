/*
 * A branch of the preset list that draws the preset's name, with a suffix if the preset is
 * unreadable. Selecting it marks the preset in PresetFileManager. paintText and getListItemHeight
 * are shared with the leaves, so both kinds of row look alike.
 */
#include "ui/PresetRootItem.h"

#include "base/PreferencesData.h"
#include "base/StringTable.h"
#include "data/DataCenter.h"
#include "file/PresetFileManager.h"
#include "ui/FontLibrary.h"

namespace ui
{

juce::String PresetRootItem::getUniqueName() const
{
    // The preset's data ID is the unique name, so two presets with the same ID share a name.
    return data::DataCenter::getInstance()
        ->getPresetLibrary()
        .getPreset(preset)
        .getPresetInformation()
        .getDataID();
}

int PresetRootItem::getItemHeight() const
{
    return getListItemHeight();
}

void PresetRootItem::paintItem(juce::Graphics& g, int width, int height)
{
    const auto& data = data::DataCenter::getInstance()->getPresetLibrary().getPreset(preset);
    const auto& name = data.getPresetInformation().getName();
    // An unreadable preset shows its name followed by the localized "PresetUnreadable" text.
    paintText(g, data.isUnreadable() ? name + " " + base::StringTable::text("PresetUnreadable") : name, width,
              height);
}

void PresetRootItem::itemSelectionChanged(bool isNowSelected)
{
    // The preset is marked or unmarked only while the item belongs to a tree view.
    if (getOwnerView() != nullptr)
        file::PresetFileManager::getInstance()->setPresetSelected(preset, isNowSelected);
}

int PresetRootItem::getListItemHeight()
{
    // The height is read on each call, so a new preference shows once rebuildTree runs.
    return base::PreferencesData::getInstance()->getProgramListHeight();
}

void PresetRootItem::paintText(juce::Graphics& g, const juce::String& text, int width, int height)
{
    g.setColour(juce::Colours::white);
    g.setFont(FontLibrary::getInstance()->getFont("PresetListItemProgram"));
    // Text starts 5 pixels in from the left, and the final true ellipsizes text that is too long.
    g.drawText(text, 5, 0, width - 5, height, juce::Justification::centredLeft, true);
}

} // namespace ui
