#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// One preset of the preset library, a branch of the preset list. Selecting it
// marks the preset for the Delete Preset File command.
class PresetRootItem : public juce::TreeViewItem
{
public:
    explicit PresetRootItem(int presetIndex) : preset(presetIndex) {}

    int getPresetIndex() const { return preset; }

    bool mightContainSubItems() override { return true; }
    juce::String getUniqueName() const override;
    int getItemHeight() const override;
    void paintItem(juce::Graphics&, int width, int height) override;
    void itemSelectionChanged(bool isNowSelected) override;

    // The list's row height preference, shared by both kinds of item (0 when absent).
    static int getListItemHeight();
    // White text in the preset list font, ellipsed to the item.
    static void paintText(juce::Graphics&, const juce::String& text, int width, int height);

private:
    const int preset;
};

} // namespace ui
