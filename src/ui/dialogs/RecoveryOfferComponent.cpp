#include "ui/dialogs/RecoveryOfferComponent.h"

#include "base/StringTable.h"

namespace ui
{

RecoveryOfferComponent::RecoveryOfferComponent(juce::Time written, const juce::String& libraryPath)
{
    using base::StringTable;
    messageEditor.setMultiLine(true, true);
    messageEditor.setReadOnly(true);
    messageEditor.setScrollbarsShown(false);
    messageEditor.setCaretVisible(false);
    messageEditor.setPopupMenuEnabled(false);
    messageEditor.setReturnKeyStartsNewLine(false);
    for (auto id : {juce::TextEditor::backgroundColourId, juce::TextEditor::outlineColourId,
                    juce::TextEditor::shadowColourId, juce::TextEditor::focusedOutlineColourId})
        messageEditor.setColour(id, juce::Colour(0x00ffffff));
    messageEditor.setBounds(16, 16, 384, 56);
    // The text takes its colour as it is set, so the scheme's look-and-feel comes first.
    addChild(messageEditor);
    // Digits in either language; the full path, since a save of the opened copy goes there.
    const auto library = libraryPath.isEmpty() ? StringTable::text("CommonUntitledFileName") : libraryPath;
    messageEditor.setText(
        StringTable::text("RecoveryOfferMessage").replace("{time}", written.formatted("%Y-%m-%d %H:%M")) +
            "\n" + StringTable::text("RecoveryOfferLibrary").replace("{file}", library) + "\n\n" +
            StringTable::text("RecoveryOfferQuestion"),
        false);

    openButton.setButtonText(StringTable::text("RecoveryOfferOpen"));
    discardButton.setButtonText(StringTable::text("RecoveryOfferDiscard"));
    openButton.onClick = [this] { finish(openResult); };
    discardButton.onClick = [this] { finish(discardResult); };
    addChild(openButton);
    addChild(discardButton);

    const auto height = messageEditor.getTextHeight();
    messageEditor.setSize(384, juce::jmax(56, height));
    const auto buttonY = 16 + juce::jmax(56, height) + 25;
    // The safe answer where Yes stands in an alert, the destructive one well apart from it.
    openButton.setBounds(16, buttonY, 128, 24);
    discardButton.setBounds(272, buttonY, 128, 24);
    setSize(420, buttonY + 40);
}

} // namespace ui
