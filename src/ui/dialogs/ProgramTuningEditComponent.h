#pragma once

#include "data/ProgramTuning.h"
#include "ui/dialogs/DialogContentComponent.h"

namespace ui
{

// Chooses the microtuning of a program among the 35 entries; starts at the
// first selected program's. OK ends with 1, Cancel with 0.
class ProgramTuningEditComponent : public DialogContentComponent
{
public:
    ProgramTuningEditComponent();

    // The chosen entry, 0-34 (-1 when nothing is chosen).
    int getSelectedTuning() const { return comboBox.getSelectedId() - 1; }
    juce::ComboBox& getComboBox() { return comboBox; }
    juce::TextButton& getOkButton() { return okButton; }

private:
    data::ProgramTuning tuning;
    juce::ComboBox comboBox;
    juce::TextButton okButton;
    juce::TextButton cancelButton;
};

} // namespace ui
