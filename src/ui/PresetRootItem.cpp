#include "ui/PresetRootItem.h"

#include "base/CQJEResource.h"
#include "base/PreferencesData.h"
#include "data/DataCenter.h"
#include "file/PresetFileManager.h"
#include "ui/FontLibrary.h"

namespace x58147_ui
{

juce::String PresetRootItem::getUniqueName() const
{
    return x58147_data::DataCenter::getInstance()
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
    const auto& data = x58147_data::DataCenter::getInstance()->getPresetLibrary().getPreset(preset);
    const auto& name = data.getPresetInformation().getName();
    paintText(g, data.isUnreadable() ? name + " " + CQJEResource::text("PresetUnreadable") : name, width,
              height);
}

void PresetRootItem::itemSelectionChanged(bool isNowSelected)
{
    if (getOwnerView() != nullptr)
        x58147_file::PresetFileManager::getInstance()->setPresetSelected(preset, isNowSelected);
}

int PresetRootItem::getListItemHeight()
{
    return x58147_preferences::PreferencesData::getInstance()->getProgramListHeight();
}

void PresetRootItem::paintText(juce::Graphics& g, const juce::String& text, int width, int height)
{
    g.setColour(juce::Colours::white);
    g.setFont(ui::FontLibrary::getInstance()->getFont("PresetListItemProgram"));
    g.drawText(text, 5, 0, width - 5, height, juce::Justification::centredLeft, true);
}

} // namespace x58147_ui
