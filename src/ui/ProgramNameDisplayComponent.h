#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// The header's display of the current program: "Prog 001" or "Preset 001" over
// the program's name, each line padded to sit centred in 16 characters.
class ProgramNameDisplayComponent : public juce::Component
{
public:
    ProgramNameDisplayComponent();

    // Re-reads the current program and repaints.
    void updateText();

    const juce::String& getFirstLine() const { return firstLine; }
    const juce::String& getSecondLine() const { return secondLine; }

    // n spaces before the line, n = 8 - length / 2 truncated; none when n <= 0.
    static juce::String pad(const juce::String& line);

    void paint(juce::Graphics&) override;

private:
    juce::String firstLine;
    juce::String secondLine;
};

} // namespace ui
