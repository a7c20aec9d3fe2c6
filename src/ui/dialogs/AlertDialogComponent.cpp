/*
 * Builds an alert with a message and up to three buttons, then lays them out by kind. The
 * constructor gives all three buttons their texts and results and then hides the ones the kind
 * does not use. layOut measures the wrapped message and places the buttons 25 below it, so the
 * dialog's height follows the message. nameChoices reruns layOut after renaming Yes and No.
 */
#include "ui/dialogs/AlertDialogComponent.h"

#include "base/StringTable.h"

namespace ui
{

AlertDialogComponent::AlertDialogComponent(int dialogKind, const juce::String& message) : kind(dialogKind)
{
    addMessageText(messageEditor);
    // The text is set only after addMessageText, so it takes its colour from the look-and-feel.
    setMessageText(messageEditor, message);

    const bool yesNoCancel = kind == kindYesNoCancel;
    // The first button reads Yes only in the Yes/No/Cancel kind and OK otherwise; its result is 1
    // either way.
    firstButton.setButtonText(base::StringTable::text(yesNoCancel ? "CommonYes" : "CommonOK"));
    secondButton.setButtonText(base::StringTable::text("CommonNo"));
    thirdButton.setButtonText(base::StringTable::text("CommonCancel"));
    firstButton.onClick = [this] { finish(1); };
    secondButton.onClick = [this] { finish(2); };
    // Cancel gives 0, the same value getResult reports before the dialog ends, so cancelling and
    // closing unanswered look alike.
    thirdButton.onClick = [this] { finish(0); };
    for (auto* button : buttons)
        addChild(*button);
    // OK of a plain message is the default button: Return presses it.
    if (kind == kindOk)
        firstButton.addShortcut(juce::KeyPress(juce::KeyPress::returnKey));
    secondButton.setVisible(yesNoCancel);
    // Kind 0 shows only the first button, kind 1 shows the first and third, and kind 2 shows all
    // three.
    thirdButton.setVisible(yesNoCancel || kind == kindOkCancel);
    layOut();
}

void AlertDialogComponent::nameChoices(const juce::String& yes, const juce::String& no)
{
    firstButton.setButtonText(yes);
    secondButton.setButtonText(no);
    namedChoices = true;
    layOut();
}

void AlertDialogComponent::layOut()
{
    // The message as the editor lays it out; a longer one grows the editor rather than being cut.
    const auto height = messageHeight(messageEditor);
    messageEditor.setSize(384, juce::jmax(56, height));
    // For example, a message measuring 40 puts the buttons at y 81 and the dialog at 121 high,
    // leaving 16 below the 24-high buttons.
    const auto buttonY = 16 + height + 25;
    if (kind == kindYesNoCancel)
    {
        // Named choices widen Yes and No from 88 to 136: No then spans 168 to 304, still left of
        // Cancel at 312.
        const auto width = namedChoices ? 136 : 88;
        firstButton.setBounds(16, buttonY, width, 24);
        secondButton.setBounds(16 + width + 16, buttonY, width, 24);
        thirdButton.setBounds(312, buttonY, 88, 24);
    }
    else if (kind == kindOkCancel)
    {
        firstButton.setBounds(216, buttonY, 88, 24);
        thirdButton.setBounds(312, buttonY, 88, 24);
    }
    else
    {
        // The lone OK takes Cancel's usual slot, 312 to 400, 20 from the 420-wide right edge.
        firstButton.setBounds(312, buttonY, 88, 24);
    }
    setSize(420, height + 81);
}

} // namespace ui
