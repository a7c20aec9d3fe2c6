/*
 * Builds two text lines from the current program and paints them centred in a 192 by 36 area.
 * paint draws only the cached lines, so updateText must run whenever the current program changes.
 * The component lets mouse clicks pass through.
 */
#include "ui/ProgramNameDisplayComponent.h"

#include "data/CurrentProgramData.h"
#include "ui/FontLibrary.h"

namespace ui
{

ProgramNameDisplayComponent::ProgramNameDisplayComponent()
{
    setInterceptsMouseClicks(false, false);
    updateText();
}

juce::String ProgramNameDisplayComponent::pad(const juce::String& line)
{
    // "Prog 001" has 8 characters, so 8 - 4 gives 4 spaces; 5 characters give 5.5, truncated to 5;
    // a 16-character name gets none.
    const auto spaces = static_cast<int>(8.0 - line.length() * 0.5);
    return spaces > 0 ? juce::String::repeatedString(" ", spaces) + line : line;
}

void ProgramNameDisplayComponent::updateText()
{
    const auto* current = data::CurrentProgramData::getInstance();
    using Mode = data::CurrentProgramData::Mode;
    if (current->getMode() == Mode::noProgram)
    {
        firstLine = pad("Prog ---");
        secondLine = pad("----------------");
    }
    else
    {
        // Any mode other than library or preset shows "History".
        const auto kind = current->getMode() == Mode::libraryProgram  ? "Prog"
                          : current->getMode() == Mode::presetProgram ? "Preset"
                                                                      : "History";
        // The program number is zero-based and shown plus one in three digits, so 0 shows "001".
        firstLine = pad(kind + juce::String::formatted(" %03d", current->getProgramNumber() + 1));
        secondLine = pad(FontLibrary::printable(current->getProgram().getProgramName().trim()));
    }
    repaint();
}

void ProgramNameDisplayComponent::paint(juce::Graphics& g)
{
    g.setColour(juce::Colours::white);
    g.setFont(FontLibrary::getInstance()->getFont("HeaderProgDisplay"));
    g.drawText(firstLine, 0, 0, 192, 18, juce::Justification::centred, false);
    g.drawText(secondLine, 0, 18, 192, 18, juce::Justification::centred, false);
}

} // namespace ui
