/*
 * A name label edited on double-click. Its in-place editor comes from the base class and is then
 * recoloured: white text, with transparent background, outline and shadow.
 */
#include "ui/ProgramListItemLabel.h"

namespace ui
{

ProgramListItemLabel::ProgramListItemLabel()
{
    // Losing the focus (a click elsewhere, a chooser opening) takes the name as Return does.
    setEditable(false, true, false);
    setColour(textColourId, juce::Colour(0xff808080));
    setColour(backgroundColourId, juce::Colours::transparentBlack);
    setColour(outlineColourId, juce::Colours::transparentBlack);
}

juce::TextEditor* ProgramListItemLabel::createEditorComponent()
{
    // The base class builds the editor, and the colours are applied afterwards so the row's own
    // background shows through.
    auto* editor = juce::Label::createEditorComponent();
    editor->setColour(juce::TextEditor::textColourId, juce::Colours::white);
    editor->setColour(juce::TextEditor::highlightColourId, juce::Colour(0xff555555));
    editor->setColour(juce::TextEditor::highlightedTextColourId, juce::Colours::white);
    for (const auto id : {juce::TextEditor::backgroundColourId, juce::TextEditor::outlineColourId,
                          juce::TextEditor::focusedOutlineColourId, juce::TextEditor::shadowColourId})
        editor->setColour(id, juce::Colours::transparentBlack);
    return editor;
}

} // namespace ui
