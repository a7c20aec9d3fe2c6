#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// The microtuning combo box and its pop-up menu in the colours of one scheme.
class ProgramListItemComboBoxLookAndFeel : public juce::LookAndFeel_V3
{
public:
    explicit ProgramListItemComboBoxLookAndFeel(bool dark);

    bool isDark() const { return dark; }

    juce::Font getComboBoxFont(juce::ComboBox&) override;
    juce::Font getPopupMenuFont() override;

private:
    bool dark;
};

} // namespace ui
