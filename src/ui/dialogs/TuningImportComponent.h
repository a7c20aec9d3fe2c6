#pragma once

#include "ui/dialogs/DialogContentComponent.h"

#include <functional>

namespace ui
{

// The "Import Scala" dialog: imports a keyboard map or a Scala scale for the
// selected user tuning through the application's import flows, forgets the
// loaded map, and shows the loaded map's name. OK ends with 1.
class TuningImportComponent : public DialogContentComponent
{
public:
    // The flows open their own file chooser and alerts while this dialog is showing.
    TuningImportComponent(std::function<void()> importMapFlow, std::function<void()> importScalaFlow);

    juce::TextButton& getMapImportButton() { return mapImportButton; }
    juce::TextButton& getMapClearButton() { return mapClearButton; }
    juce::TextButton& getScalaImportButton() { return scalaImportButton; }
    juce::TextButton& getOkButton() { return okButton; }
    const juce::Label& getMapNameLabel() const { return mapNameLabel; }

private:
    void runFlow(const std::function<void()>& flow);
    void showMapName();

    std::function<void()> importMap;
    std::function<void()> importScala;
    juce::Label mapLabel;
    juce::TextButton mapImportButton;
    juce::Label mapNameLabel;
    juce::TextButton mapClearButton;
    juce::Label scalaLabel;
    juce::TextButton scalaImportButton;
    juce::TextButton okButton;
};

} // namespace ui
