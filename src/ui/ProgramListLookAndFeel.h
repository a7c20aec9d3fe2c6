#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// The program list table: rounded scroll bars with arrow buttons and a dark
// header strip, in the colours of the current scheme.
class ProgramListLookAndFeel : public juce::LookAndFeel_V3
{
public:
    void drawScrollbar(juce::Graphics&, juce::ScrollBar&, int x, int y, int width, int height,
                       bool isScrollbarVertical, int thumbStartPosition, int thumbSize, bool isMouseOver,
                       bool isMouseDown) override;
    void drawScrollbarButton(juce::Graphics&, juce::ScrollBar&, int width, int height, int buttonDirection,
                             bool isScrollbarVertical, bool isMouseOverButton, bool isButtonDown) override;
    void drawTableHeaderBackground(juce::Graphics&, juce::TableHeaderComponent&) override;
};

} // namespace ui
