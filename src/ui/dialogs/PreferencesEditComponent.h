#pragma once

#include "ui/dialogs/DialogContentComponent.h"

#include <array>

namespace ui
{

// The preferences: how the MIDI ports are found, automatic receive, the write
// warning, the backup into the history before a write, the list size and the
// interface size. OK (1) stores every setting; Cancel (0) puts back the row height
// the dialog started with and lets the lists rebuild.
class PreferencesEditComponent : public DialogContentComponent
{
public:
    // List row heights of the five size steps.
    static constexpr std::array<int, 5> rowHeights{20, 25, 30, 35, 40};

    PreferencesEditComponent();

    // The first step at least as high as the row height; the last when none is.
    static int stepForRowHeight(int rowHeight);

    juce::ToggleButton& getManualPortsToggle() { return manualPortsToggle; }
    juce::ComboBox& getMidiInBox() { return midiInBox; }
    juce::ComboBox& getMidiOutBox() { return midiOutBox; }
    juce::ToggleButton& getBackUpToggle() { return backUpToggle; }
    juce::Slider& getListSizeSlider() { return listSizeSlider; }
    const juce::Label& getListSizeValueLabel() const { return listSizeValueLabel; }
    // Items 1-4: 100, 125, 150 and 200 %.
    juce::ComboBox& getInterfaceSizeBox() { return interfaceSizeBox; }
    juce::TextButton& getOkButton() { return okButton; }
    juce::TextButton& getCancelButton() { return cancelButton; }

private:
    void fillDevices(juce::ComboBox& box, juce::StringArray& names, bool input, const char* preferenceKey);
    void enablePortChoice();
    void storeAndClose();
    void restoreAndClose();

    int initialRowHeight = 0;
    // The size shown when the dialog opened: OK stores the size only when it was changed, so an
    // unstored size keeps following the desktop.
    int initialInterfaceSize = 0;
    juce::StringArray inputNames;
    juce::StringArray outputNames;

    juce::GroupComponent midiGroup;
    juce::ToggleButton manualPortsToggle;
    juce::Label midiInLabel;
    juce::ComboBox midiInBox;
    juce::Label midiOutLabel;
    juce::ComboBox midiOutBox;
    juce::GroupComponent otherGroup;
    juce::ToggleButton autoReceiveToggle;
    juce::ToggleButton warnToggle;
    juce::ToggleButton backUpToggle;
    juce::Label listSizeLabel;
    juce::Slider listSizeSlider;
    juce::Label listSizeValueLabel;
    juce::Label interfaceSizeLabel;
    juce::ComboBox interfaceSizeBox;
    juce::TextButton okButton;
    juce::TextButton cancelButton;
};

} // namespace ui
