/*
 * A value box for the tuning editor: a vertical bar slider whose text box covers it, showing cents
 * as plain integers or notes as names. Scale notes read like "C#4", and octave offsets carry a
 * sign prefix: " " for 0-11, "+" above and "-" below. Typed text is checked and parsed back, and
 * rejected text keeps the current value. A dead box hides its text and outline and takes no input.
 */
#include "ui/tuning/TuningEditorSlider.h"

#include "ui/FontLibrary.h"

namespace ui
{

namespace
{

// Two characters each, with naturals padded by a space so every name has the same width.
const char* const noteNames[12] = {"C ", "C#", "D ", "D#", "E ", "F ", "F#", "G ", "G#", "A ", "A#", "B "};

// Returns -1 for anything but a note letter, in either case.
int semitoneOf(juce::juce_wchar letter)
{
    switch (juce::CharacterFunctions::toUpperCase(letter))
    {
    case 'C':
        return 0;
    case 'D':
        return 2;
    case 'E':
        return 4;
    case 'F':
        return 5;
    case 'G':
        return 7;
    case 'A':
        return 9;
    case 'B':
        return 11;
    default:
        return -1;
    }
}

// E and B have no sharp, so "E#" reads as E.
bool hasSharp(juce::juce_wchar letter)
{
    return juce::String("CDFGA").containsChar(juce::CharacterFunctions::toUpperCase(letter));
}

} // namespace

TuningEditorSlider::TuningEditorSlider(Display displayToUse)
    : juce::Slider(juce::Slider::LinearBarVertical, juce::Slider::TextBoxLeft), display(displayToUse)
{
    setSliderSnapsToMousePosition(false);
    // Defaults only; the editor sets the note and cent ranges itself.
    setRange(display == Display::cent ? -50.0 : 0.0, display == Display::cent ? 49.0 : 127.0, 1.0);
    applyColours();
}

void TuningEditorSlider::setDarkScheme(bool dark)
{
    if (darkScheme == dark)
        return;
    darkScheme = dark;
    applyColours();
}

void TuningEditorSlider::setDead(bool shouldBeDead)
{
    if (dead == shouldBeDead)
        return;
    dead = shouldBeDead;
    setTextBoxIsEditable(!dead);
    setInterceptsMouseClicks(!dead, !dead);
    applyColours();
}

void TuningEditorSlider::applyColours()
{
    const juce::Colour ink(darkScheme ? 0xffffffff : 0xff000000);
    setColour(textBoxBackgroundColourId, juce::Colour(darkScheme ? 0xff555555 : 0xffd3d3d3));
    setColour(textBoxTextColourId, dead ? juce::Colours::transparentBlack : ink);
    setColour(textBoxOutlineColourId, dead ? juce::Colours::transparentBlack : ink);
    setColour(textBoxHighlightColourId, juce::Colour(0xff808080));
}

juce::String TuningEditorSlider::getTextFromValue(double value)
{
    const auto v = juce::roundToInt(value);
    return display == Display::cent ? juce::String(v) : noteText(v, display);
}

// Rejected text returns the current value, so the typed edit is ignored.
double TuningEditorSlider::getValueFromText(const juce::String& text)
{
    if (!isAcceptableText(text, display))
        return getValue();
    if (display == Display::cent)
        return text.getDoubleValue();
    return readNoteText(text, display);
}

// Cents accept digits and '-'. Notes need a letter, optionally after an octave's sign, followed
// only by digits, '-' or '#': "C#4" and "+D" pass, "H2" does not.
bool TuningEditorSlider::isAcceptableText(const juce::String& text, Display display)
{
    if (text.isEmpty() || text.length() > maxTextLength)
        return false;
    if (display == Display::cent)
        return text.containsOnly("0123456789-");
    const juce::String letters("ABCDEFGabcdefg");
    // An octave's "+" or "-" prefix comes before the note letter, so "+D" passes.
    const auto prefixed = display == Display::octaveNote && (text[0] == '+' || text[0] == '-');
    if (prefixed && text.length() > 1 && letters.containsChar(text[1]))
        return text.substring(2).containsOnly("0123456789-#");
    return (prefixed || letters.containsChar(text[0])) && text.substring(1).containsOnly("0123456789-#");
}

// An octave's "+D" gives 2 + 12 = 14 and "-C#" gives 1 - 12 = -11. A scale's "C#4" gives 1 + (4 +
// 1) * 12 = 61, and "A9" gives 129, clamped to 127. A missing octave number reads as 0, so "C"
// gives 12.
int TuningEditorSlider::readNoteText(const juce::String& text, Display display)
{
    int shift = 0;
    int letterIndex = 0;
    if (display == Display::octaveNote && (text[0] == '+' || text[0] == '-'))
    {
        shift = text[0] == '+' ? 12 : -12;
        letterIndex = 1;
    }
    const auto letter = text[letterIndex];
    const auto semitone = semitoneOf(letter);
    if (semitone < 0)
        return 0;
    int next = letterIndex + 1;
    int value = semitone;
    if (text[next] == '#')
    {
        value += hasSharp(letter) ? 1 : 0;
        ++next;
    }
    if (display == Display::octaveNote)
        return juce::jlimit(-12, 23, value + shift);
    return juce::jlimit(0, 127, value + (text.substring(next).getIntValue() + 1) * 12);
}

// Scale 61 gives "C#4". Octave -11 gives "-C#", 5 gives " F " and 14 gives "+D ".
juce::String TuningEditorSlider::noteText(int value, Display display)
{
    const auto name = noteNames[((value % 12) + 12) % 12];
    if (display == Display::octaveNote)
        return juce::String(value < 0 ? "-" : (value < 12 ? " " : "+")) + name;
    return name + juce::String(value / 12 - 1);
}

void TuningEditorSlider::paint(juce::Graphics& g)
{
    // The text box covers the whole slider; only its background is drawn here.
    g.fillAll(findColour(textBoxBackgroundColourId));
}

// The base call rebuilds the value label, so its font is set again after every look-and-feel
// change.
void TuningEditorSlider::lookAndFeelChanged()
{
    juce::Slider::lookAndFeelChanged();
    if (auto* box = findValueBox())
    {
        box->setFont(FontLibrary::getInstance()->getFont(display == Display::cent ? "TuningSliderCent"
                                                                                  : "TuningSliderNote"));
        // A wide face (the Japanese one) narrows "D#4" to fit the box rather than cutting it to "D...".
        box->setMinimumHorizontalScale(0.5f);
    }
}

// The slider's value label is its only Label child; returns nullptr while it has none.
juce::Label* TuningEditorSlider::findValueBox() const
{
    for (auto* child : getChildren())
        if (auto* label = dynamic_cast<juce::Label*>(child))
            return label;
    return nullptr;
}

} // namespace ui
