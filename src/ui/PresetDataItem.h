#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// One program of one preset, a leaf of the preset list. Selecting it makes the
// program current, so it sounds on the synthesizer; dragging it copies it into
// the library.
class PresetDataItem : public juce::TreeViewItem
{
public:
    PresetDataItem(int presetIndex, int programNumber) : preset(presetIndex), program(programNumber) {}

    int getPresetIndex() const { return preset; }
    int getProgramNumber() const { return program; }

    // "[%03d] " with the program number from 1, then the program's name.
    juce::String getText() const;

    bool mightContainSubItems() override { return false; }
    juce::String getUniqueName() const override;
    int getItemHeight() const override;
    void paintItem(juce::Graphics&, int width, int height) override;
    void itemSelectionChanged(bool isNowSelected) override;
    // The codes of every selected leaf of the tree, top to bottom.
    juce::var getDragSourceDescription() override;

private:
    const int preset;
    const int program;
};

} // namespace ui
