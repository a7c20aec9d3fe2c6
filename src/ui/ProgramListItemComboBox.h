#pragma once

#include "ui/ProgramListItemComboBoxLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace ui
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

    // Opens the entries in the colours of the scheme in use now.
    void showPopup() override;

    // The raw program tuning value of an item id (0-22, 128-139).
    static int itemIdToRawValue(int itemId);

private:
    void followScheme(bool dark);

    std::unique_ptr<ProgramListItemComboBoxLookAndFeel> lookAndFeel;
};

} // namespace ui
