#pragma once

#include "ui/dialogs/DialogContentComponent.h"

namespace ui
{

// A message with OK (kind 0: result 1), OK and Cancel (kind 1: results 1 and 0) or
// Yes, No and Cancel (kind 2: results 1, 2 and 0). The dialog grows with the message:
// 420 x (text height + 81).
class AlertDialogComponent : public DialogContentComponent
{
public:
    static constexpr int kindOk = 0;
    static constexpr int kindOkCancel = 1;
    static constexpr int kindYesNoCancel = 2;

    AlertDialogComponent(int kind, const juce::String& message);

    // Yes and No named for what they do, on wider buttons.
    void nameChoices(const juce::String& yes, const juce::String& no);

    juce::TextButton& getButton(int index) { return *buttons[index]; }
    const juce::TextEditor& getMessageEditor() const { return messageEditor; }

private:
    void layOut();

    int kind;
    bool namedChoices = false;
    juce::TextEditor messageEditor;
    juce::TextButton firstButton;
    juce::TextButton secondButton;
    juce::TextButton thirdButton;
    juce::TextButton* buttons[3]{&firstButton, &secondButton, &thirdButton};
};

} // namespace ui
