#include "ui/dialogs/DialogContentComponent.h"

#include "base/StringTable.h"

namespace ui
{

DialogContentComponent::DialogContentComponent()
{
    setLookAndFeel(&lookAndFeel);
}

DialogContentComponent::~DialogContentComponent()
{
    setLookAndFeel(nullptr);
}

void DialogContentComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(DefaultLookAndFeel::isDarkScheme() ? 0xff333333 : 0xffffffff));
}

void DialogContentComponent::finish(int dialogResult)
{
    result = dialogResult;
    if (auto* window = findParentComponentOfClass<juce::DialogWindow>())
        window->exitModalState(dialogResult);
}

void DialogContentComponent::addChild(juce::Component& child)
{
    child.setLookAndFeel(&lookAndFeel);
    addAndMakeVisible(child);
}

void DialogContentComponent::addMessageText(juce::TextEditor& editor)
{
    editor.setMultiLine(true, true);
    editor.setReadOnly(true);
    editor.setScrollbarsShown(false);
    editor.setCaretVisible(false);
    editor.setPopupMenuEnabled(false);
    editor.setReturnKeyStartsNewLine(false);
    for (auto id : {juce::TextEditor::backgroundColourId, juce::TextEditor::outlineColourId,
                    juce::TextEditor::shadowColourId, juce::TextEditor::focusedOutlineColourId})
        editor.setColour(id, juce::Colour(0x00ffffff));
    editor.setBounds(16, 16, 384, 56);
    addChild(editor);
}

void DialogContentComponent::labelEmptyChoice(juce::ComboBox& box)
{
    const auto* resource = base::StringTable::getInstance();
    const auto noChoices = resource->getLocalizedText("CommonNoChoices");
    box.setTextWhenNoChoicesAvailable(noChoices);
    box.setTextWhenNothingSelected(box.getNumItems() > 0 ? resource->getLocalizedText("CommonNothingChosen")
                                                         : noChoices);
}

} // namespace ui
