#pragma once

#include "data/PresetInformation.h"
#include "ui/dialogs/DialogContentComponent.h"

#include <array>

namespace ui
{

// The "Preset Information" dialog's content: the information a made preset
// file carries. OK (0) takes the editors and sliders into the information;
// Cancel ends with 1. Only OK confirms: a dialog closed any other way took nothing.
// OK is offered only for a data ID that the preset folder can import.
class PresetInformationEditComponent : public DialogContentComponent,
                                       public juce::Slider::Listener,
                                       public juce::Button::Listener
{
public:
    enum Field
    {
        dataIdField,
        nameField,
        authorField,
        dateField,
        copyrightField,
        numFields
    };

    PresetInformationEditComponent();

    const data::PresetInformation& getInformation() const { return information; }
    bool isConfirmed() const { return confirmed; }

    void paint(juce::Graphics&) override;
    void sliderValueChanged(juce::Slider*) override {}
    void buttonClicked(juce::Button*) override;

    juce::TextEditor& getEditor(Field field) { return editors[static_cast<size_t>(field)]; }
    juce::Slider& getVersionSlider() { return versionSlider; }
    juce::Slider& getProgramCountSlider() { return programCountSlider; }
    juce::TextButton& getOkButton() { return okButton; }
    juce::TextButton& getCancelButton() { return cancelButton; }

private:
    void setUpLabel(juce::Label&, const juce::String& text, juce::Rectangle<int> bounds);
    void setUpSlider(juce::Slider&, double maximum, juce::Rectangle<int> bounds);
    void takeInformation();
    bool hasUsableDataID();

    data::PresetInformation information;
    bool confirmed = false;
    std::array<juce::Label, numFields + 2> labels;
    std::array<juce::TextEditor, numFields> editors;
    juce::Slider versionSlider;
    juce::Slider programCountSlider;
    juce::TextButton okButton{"OK"};
    juce::TextButton cancelButton{"Cancel"};
};

} // namespace ui
