#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// A value box of the tuning editor: a text box whose value changes by vertical
// dragging, the mouse wheel and typing. Drags, wheel steps and typed values
// each reach the listeners between sliderDragStarted and sliderDragEnded, so a
// listener sees every gesture as one. Typed texts that fail the character or
// length check are refused and the box keeps its value.
class TuningEditorSlider : public juce::Slider
{
public:
    enum class Display
    {
        cent,       // -50 to 49, the integer value
        scaleNote,  // 0 to 127, note name and octave: "C 4" for 60
        octaveNote, // -12 to 23, prefix and note name: "-B " for -1, "+C " for 12
    };

    static constexpr int maxTextLength = 3;

    explicit TuningEditorSlider(Display display);

    Display getDisplay() const { return display; }
    // Takes effect with the next setRange/updateText.
    void setDisplay(Display newDisplay) { display = newDisplay; }

    void setDarkScheme(bool dark);
    // A box without an entry (beyond note 127): blank and not editable.
    void setDead(bool dead);
    bool isDead() const { return dead; }

    juce::String getTextFromValue(double value) override;
    double getValueFromText(const juce::String& text) override;

    // Whether a typed text passes the character and length check of the display.
    static bool isAcceptableText(const juce::String& text, Display display);
    // The value of a typed note text; texts without a note letter read as 0.
    static int readNoteText(const juce::String& text, Display display);
    static juce::String noteText(int value, Display display);

    void paint(juce::Graphics&) override;
    void lookAndFeelChanged() override;

private:
    void applyColours();
    juce::Label* findValueBox() const;

    Display display;
    bool darkScheme = false;
    bool dead = false;
};

} // namespace ui
