/*
 * Builds the Import Scala dialog at fixed pixel positions and wires its buttons: the two import
 * buttons run the flows passed in, the clear button resets the keyboard map held by the
 * ScalaImportData singleton, and OK finishes with 1. That singleton is the state shared with the
 * flows. The map name label is read back from it at the end of the constructor, after each flow
 * and after each clear, so it shows whichever map is loaded at that moment.
 */
#include "ui/dialogs/TuningImportComponent.h"

#include "base/StringTable.h"
#include "file/scala/ScalaImportData.h"
#include "ui/ModalDialogState.h"

namespace ui
{

namespace
{

// Sets only the text, alignment and bounds; the constructor adds every control as a child in one
// loop once all are set up.
void setUpLabel(juce::Label& label, const juce::String& text, juce::Rectangle<int> bounds)
{
    label.setText(text, juce::dontSendNotification);
    // The label colour is the scheme's (black on white, white on the dark face).
    label.setJustificationType(juce::Justification::centredLeft);
    label.setBounds(bounds);
}

void setUpButton(juce::TextButton& button, const juce::String& text, juce::Rectangle<int> bounds)
{
    button.setButtonText(text);
    button.setBounds(bounds);
}

} // namespace

TuningImportComponent::TuningImportComponent(std::function<void()> importMapFlow,
                                             std::function<void()> importScalaFlow)
    : importMap(std::move(importMapFlow)), importScala(std::move(importScalaFlow))
{
    const auto* resource = base::StringTable::getInstance();
    const auto importText = resource->getLocalizedText("CommonImport");

    setUpLabel(mapLabel, "Map File", {24, 24, 64, 24});
    setUpButton(mapImportButton, importText, {96, 24, 88, 24});
    mapImportButton.onClick = [this] { runFlow(importMap); };
    // Starts empty; showMapName at the end of the constructor fills it.
    setUpLabel(mapNameLabel, {}, {200, 24, 160, 24});
    setUpButton(mapClearButton, resource->getLocalizedText("CommonClear"), {376, 24, 62, 24});
    mapClearButton.onClick = [this]
    {
        file::ScalaImportData::getInstance()->resetKeyboardMap();
        showMapName();
    };
    setUpLabel(scalaLabel, "Scala File", {24, 65, 64, 24});
    setUpButton(scalaImportButton, importText, {96, 65, 88, 24});
    scalaImportButton.onClick = [this] { runFlow(importScala); };
    setUpButton(okButton, "OK", {368, 112, 94, 24});
    okButton.onClick = [this] { finish(1); };

    for (auto* child :
         std::initializer_list<juce::Component*>{&mapLabel, &mapImportButton, &mapNameLabel, &mapClearButton,
                                                 &scalaLabel, &scalaImportButton, &okButton})
        addChild(*child);

    showMapName();
    setSize(470, 144);
}

void TuningImportComponent::runFlow(const std::function<void()>& flow)
{
    {
        // The hand-over object lives only while the flow runs: the inner block ends it before the
        // map name is read again, because the flow may have loaded another map.
        const ModalDialogState::ScopedHandOver handOver;
        flow();
    }
    showMapName();
}

void TuningImportComponent::showMapName()
{
    mapNameLabel.setText(file::ScalaImportData::getInstance()->getKeyboardMap().getFileName(),
                         juce::dontSendNotification);
}

} // namespace ui
