/*
 * A leaf of the preset list that stores only its preset index and program number and reads the
 * program's name from the preset library at each call. Selecting the leaf makes that program
 * current. Dragging it collects the codes of all selected leaves.
 */
#include "ui/PresetDataItem.h"

#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "ui/FontLibrary.h"
#include "ui/PresetDataDragItem.h"
#include "ui/PresetRootItem.h"

namespace ui
{

juce::String PresetDataItem::getText() const
{
    const auto& presetData = data::DataCenter::getInstance()->getPresetLibrary().getPreset(preset);
    // The shown number counts from 1, so program 0 appears as "[001] ".
    return juce::String::formatted("[%03d] ", program + 1) +
           FontLibrary::printable(presetData.getProgram(program).getProgramName());
}

juce::String PresetDataItem::getUniqueName() const
{
    // For example, preset 3 and program 7 give "Preset:3-7". Both indexes appear, so leaves of
    // different presets get distinct names.
    return "Preset:" + juce::String(preset) + "-" + juce::String(program);
}

int PresetDataItem::getItemHeight() const
{
    return PresetRootItem::getListItemHeight();
}

void PresetDataItem::paintItem(juce::Graphics& g, int width, int height)
{
    if (isSelected())
        g.fillAll(juce::Colour(0xff555555));
    PresetRootItem::paintText(g, getText(), width, height);
}

void PresetDataItem::itemSelectionChanged(bool isNowSelected)
{
    if (isNowSelected)
        data::CurrentProgramData::getInstance()->setPresetProgram(preset, program);
}

juce::var PresetDataItem::getDragSourceDescription()
{
    // Codes come from tree positions, the branch's index under the root and the leaf's index in
    // its branch, rather than the stored fields. rebuildTree adds items in index order, so the two
    // agree. Selected branches fail the cast and add nothing.
    std::vector<int> codes;
    if (auto* view = getOwnerView())
        for (int k = 0; k < view->getNumSelectedItems(); ++k)
            if (auto* leaf = dynamic_cast<PresetDataItem*>(view->getSelectedItem(k)))
                if (auto* branch = leaf->getParentItem())
                    codes.push_back(
                        PresetDataDragItem::code(branch->getIndexInParent(), leaf->getIndexInParent()));
    return PresetDataDragItem::create(codes);
}

} // namespace ui
