#pragma once

#include "ui/dialogs/DialogContentComponent.h"

namespace ui
{

// Offers the recovery copy that an end of the program with unsaved changes left:
// says when it was written and which library it copies, then Open Copy (1) or
// Discard Copy (2). The dialog grows with the message, as an alert does.
class RecoveryOfferComponent : public DialogContentComponent
{
public:
    static constexpr int openResult = 1;
    static constexpr int discardResult = 2;

    // `libraryPath` is empty for an untitled library.
    RecoveryOfferComponent(juce::Time written, const juce::String& libraryPath);

    juce::TextButton& getOpenButton() { return openButton; }
    juce::TextButton& getDiscardButton() { return discardButton; }
    const juce::TextEditor& getMessageEditor() const { return messageEditor; }

private:
    juce::TextEditor messageEditor;
    juce::TextButton openButton;
    juce::TextButton discardButton;
};

} // namespace ui
