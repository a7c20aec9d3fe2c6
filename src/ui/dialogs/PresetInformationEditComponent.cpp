/*
 * Builds the preset-information form: five one-line text editors, version and program-count
 * sliders, and OK and Cancel. OK is enabled only while the data ID editor holds an ID that
 * PresetFileManager accepts. buttonClicked checks this again before copying the editors and
 * sliders into information and setting confirmed. OK ends the dialog with 0 and Cancel with 1.
 */
#include "ui/dialogs/PresetInformationEditComponent.h"

#include "file/PresetFileManager.h"
#include "ui/FontLibrary.h"

namespace ui
{

PresetInformationEditComponent::PresetInformationEditComponent()
{
    // The face is white in both schemes, so its controls keep the light colours.
    lookAndFeel.applyLightSchemeOnly();
    lookAndFeel.setColour(juce::TextEditor::focusedOutlineColourId, juce::Colours::black);

    // One text for each Field in enum order, so this array must keep numFields entries.
    const char* const labelTexts[] = {"data ID", "display name", "author", "date", "copyright"};
    for (size_t field = 0; field < numFields; ++field)
    {
        const auto y = 24 + 40 * static_cast<int>(field);
        setUpLabel(labels[field], labelTexts[field], {24, y, 120, 24});
        auto& editor = editors[field];
        editor.setMultiLine(false);
        editor.setReadOnly(false);
        editor.setScrollbarsShown(true);
        editor.setCaretVisible(true);
        editor.setPopupMenuEnabled(true);
        editor.setColour(juce::TextEditor::outlineColourId, juce::Colours::black);
        editor.setColour(juce::TextEditor::shadowColourId, juce::Colours::transparentBlack);
        editor.setBounds(152, y, 288, 24);
        // Escape reaches the dialog window, which closes as with its close button.
        editor.setEscapeAndReturnKeysConsumed(false);
        addChild(editor);
    }
    // Every edit of the data ID rechecks it, so OK follows the text as it is typed.
    getEditor(dataIdField).onTextChange = [this] { okButton.setEnabled(hasUsableDataID()); };
    // Sets OK's state for the editor's starting text, before any edit has happened.
    okButton.setEnabled(hasUsableDataID());
    // labels holds numFields + 2 entries; the two past the fields label the sliders.
    setUpLabel(labels[numFields], "version", {24, 224, 120, 24});
    // Version runs 1-1000 and the program count 1-200, both in whole steps and both starting at 1.
    setUpSlider(versionSlider, 1000.0, {152, 224, 150, 24});
    setUpLabel(labels[numFields + 1], "Program       1  ~", {24, 264, 96, 24});
    setUpSlider(programCountSlider, 200.0, {152, 264, 150, 24});

    okButton.setBounds(272, 320, 78, 24);
    cancelButton.setBounds(360, 320, 78, 24);
    for (auto* button : {&okButton, &cancelButton})
    {
        button->addListener(this);
        addChild(*button);
    }
    setSize(480, 380);
}

void PresetInformationEditComponent::setUpLabel(juce::Label& label, const juce::String& text,
                                                juce::Rectangle<int> bounds)
{
    label.setText(text, juce::dontSendNotification);
    label.setFont(
        FontLibrary::make(juce::Font::getDefaultSansSerifFontName(), 15.0f).withTypefaceStyle("Regular"));
    label.setColour(juce::Label::textColourId, juce::Colours::black);
    label.setColour(juce::Label::textWhenEditingColourId, juce::Colours::black);
    label.setColour(juce::Label::backgroundWhenEditingColourId, juce::Colours::transparentBlack);
    label.setJustificationType(juce::Justification::centredLeft);
    label.setEditable(false, false, false);
    label.setBounds(bounds);
    addChild(label);
}

void PresetInformationEditComponent::setUpSlider(juce::Slider& slider, double maximum,
                                                 juce::Rectangle<int> bounds)
{
    slider.setSliderStyle(juce::Slider::IncDecButtons);
    slider.setTextBoxStyle(juce::Slider::TextBoxLeft, true, 80, 20);
    slider.setRange(1.0, maximum, 1.0);
    slider.setValue(1.0, juce::dontSendNotification);
    slider.addListener(this);
    slider.setBounds(bounds);
    addChild(slider);
}

void PresetInformationEditComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::white);
}

void PresetInformationEditComponent::buttonClicked(juce::Button* button)
{
    // A data ID that is not usable makes OK do nothing, even if the button was still enabled.
    if (button == &okButton && hasUsableDataID())
    {
        takeInformation();
        confirmed = true;
        finish(0);
    }
    else if (button == &cancelButton)
    {
        finish(1);
    }
}

bool PresetInformationEditComponent::hasUsableDataID()
{
    return file::PresetFileManager::isUsableDataID(getEditor(dataIdField).getText());
}

void PresetInformationEditComponent::takeInformation()
{
    information.setDataID(getEditor(dataIdField).getText());
    information.setName(getEditor(nameField).getText());
    information.setAuthor(getEditor(authorField).getText());
    information.setDate(getEditor(dateField).getText());
    information.setCopyright(getEditor(copyrightField).getText());
    information.setVersion(static_cast<int>(versionSlider.getValue()));
    // Both sliders step by 1, so the casts lose no fraction.
    information.setNumOfProg(static_cast<int>(programCountSlider.getValue()));
}

} // namespace ui
