#pragma once

#include "ui/dialogs/DialogContentComponent.h"

namespace ui
{

// The "Load Tuning Template" dialog: each factory tuning chosen is pasted at
// once into the selected user tuning as one undo step. OK ends with 1.
class TuningTemplateComponent : public DialogContentComponent
{
public:
    TuningTemplateComponent();

    juce::ComboBox& getComboBox() { return comboBox; }
    juce::TextButton& getOkButton() { return okButton; }

private:
    static void pasteTemplate(int factoryTuning);

    juce::ComboBox comboBox;
    juce::TextButton okButton;
};

} // namespace ui
