#include "ui/dialogs/RecoveryOfferComponent.h"

#include "base/StringTable.h"

namespace ui
{

RecoveryOfferComponent::RecoveryOfferComponent(juce::Time written, const juce::String& libraryPath)
{
    using base::StringTable;
    addMessageText(messageEditor);
    // The full path, since a save of the opened copy goes there; the time in digits in either language.
    const auto library = libraryPath.isEmpty() ? StringTable::text("CommonUntitledFileName") : libraryPath;
    setMessageText(
        messageEditor,
        StringTable::text("RecoveryOfferMessage") + "\n" +
            StringTable::text("RecoveryOfferLibrary").replace("{file}", library) + "\n" +
            StringTable::text("RecoveryOfferTime").replace("{time}", written.formatted("%Y-%m-%d %H:%M")) +
            "\n\n" + StringTable::text("RecoveryOfferQuestion") + "\n" +
            StringTable::text("RecoveryOfferNote"));

    openButton.setButtonText(StringTable::text("RecoveryOfferOpen"));
    discardButton.setButtonText(StringTable::text("RecoveryOfferDiscard"));
    openButton.onClick = [this] { finish(openResult); };
    discardButton.onClick = [this] { finish(discardResult); };
    addChild(openButton);
    addChild(discardButton);

    const auto height = juce::jmax(56, messageHeight(messageEditor));
    messageEditor.setSize(384, height);
    const auto buttonY = 16 + height + 17;
    // The safe answer where Yes stands in an alert, the destructive one well apart from it.
    openButton.setBounds(16, buttonY, 128, 24);
    discardButton.setBounds(272, buttonY, 128, 24);
    setSize(420, buttonY + 40);
}

} // namespace ui
