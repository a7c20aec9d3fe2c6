#pragma once

#include "ui/dialogs/DialogContentComponent.h"

namespace ui
{

// Asks before data is written to the synthesizer. OK (1) stores whether to ask
// again next time; Cancel (0) stores nothing.
class WriteWarningComponent : public DialogContentComponent
{
public:
    // keptInHistory adds a line saying that the synthesizer's memory is received into the history first;
    // whatIsWritten, when given, two lines that list what will be written.
    explicit WriteWarningComponent(bool keptInHistory = false, const juce::String& whatIsWritten = {});

    juce::ToggleButton& getDontConfirmToggle() { return dontConfirmToggle; }
    juce::TextButton& getOkButton() { return okButton; }
    juce::TextButton& getCancelButton() { return cancelButton; }

private:
    juce::Label firstLine;
    juce::Label secondLine;
    juce::Label historyLine;
    juce::Label writtenLines;
    juce::ToggleButton dontConfirmToggle;
    juce::TextButton okButton;
    juce::TextButton cancelButton;
};

} // namespace ui
