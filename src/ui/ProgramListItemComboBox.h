#pragma once

#include "ui/ProgramListItemComboBoxLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace x58147_ui
{

// The microtuning choice in a list cell: the 35 tuning entries, item id = entry + 1.
class ProgramListItemComboBox : public juce::ComboBox
{
public:
    ProgramListItemComboBox();
    ~ProgramListItemComboBox() override;

    // Refills the entries, shows `entry` without a change notification and
    // follows the colour scheme.
    void showEntry(int entry, bool dark);

    // The raw program tuning value of an item id (0-22, 128-139).
    static int itemIdToRawValue(int itemId);

private:
    std::unique_ptr<ProgramListItemComboBoxLookAndFeel> lookAndFeel;
};

} // namespace x58147_ui
