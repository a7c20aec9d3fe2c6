#include "ui/dialogs/DialogContentComponent.h"

#include "base/StringTable.h"
#include "ui/dialogs/MessageTextWrapper.h"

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
    // Return and Escape reach the dialog's buttons even while the text has the focus.
    editor.setEscapeAndReturnKeysConsumed(false);
    for (auto id : {juce::TextEditor::backgroundColourId, juce::TextEditor::outlineColourId,
                    juce::TextEditor::shadowColourId, juce::TextEditor::focusedOutlineColourId})
        editor.setColour(id, juce::Colour(0x00ffffff));
    editor.setBounds(16, 16, 384, 56);
    addChild(editor);
}

void DialogContentComponent::setMessageText(juce::TextEditor& editor, const juce::String& message)
{
    // The width the editor lays its text out in, less a little, so that it keeps the lines as
    // they are broken here.
    constexpr int rightEdge = 2;
    constexpr int margin = 2;
    const auto width = editor.getWidth() - editor.getBorder().getLeftAndRight() - editor.getLeftIndent() -
                       rightEdge - margin;
    const auto font = editor.getFont();
    editor.setText(MessageTextWrapper::wrap(message, static_cast<float>(width),
                                            [&font](const juce::String& text)
                                            { return font.getStringWidthFloat(text); }),
                   false);
}

int DialogContentComponent::messageHeight(const juce::TextEditor& editor)
{
    // The editor's text height counts its top indent but not its border, inside which the
    // text is drawn; a character from a fallback font may reach below the font's descent.
    constexpr int roomBelow = 3;
    return editor.getTextHeight() + editor.getBorder().getTopAndBottom() + roomBelow;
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
