/*
 * Tests TuningEditorSlider on its own, without an editor or window. They check how each Display
 * mode turns values into text, which typed texts it reads and which it refuses, that an accepted
 * typed value reports as one drag gesture, and how a dead box looks.
 */
#include "ui/tuning/TuningEditorSlider.h"

#include <gtest/gtest.h>

using ui::TuningEditorSlider;
using Display = TuningEditorSlider::Display;

namespace
{

TEST(TuningEditorSliderTest, ShowsCentsNoteNamesAndRelativeNames)
{
    struct Case
    {
        Display display;
        int value;
        const char* text;
    };
    // Scale notes use the MIDI octave number, note / 12 - 1, so 60 is "C 4" and 0 is "C -1".
    // Octave notes show one octave either side with a sign: 12 is "+C " and -12 is "-C ".
    const Case cases[] = {
        {Display::cent, -10, "-10"},       {Display::cent, 49, "49"},        {Display::scaleNote, 60, "C 4"},
        {Display::scaleNote, 0, "C -1"},   {Display::scaleNote, 61, "C#4"},  {Display::scaleNote, 127, "G 9"},
        {Display::octaveNote, 0, " C "},   {Display::octaveNote, -1, "-B "}, {Display::octaveNote, 12, "+C "},
        {Display::octaveNote, -12, "-C "}, {Display::octaveNote, 23, "+B "},
    };
    for (const auto& c : cases)
    {
        TuningEditorSlider box(c.display);
        EXPECT_EQ(juce::String(c.text), box.getTextFromValue(c.value)) << c.value;
    }
}

TEST(TuningEditorSliderTest, TypedTextsAreCheckedThenRead)
{
    struct Case
    {
        Display display;
        const char* text;
        int expected; // the value the box had (7) when the text is refused
    };
    // Refused texts return the current value 7. E# and B# read as E and B, so "E#4" is 64. "B9" is
    // out of range and comes back as the top note 127. "C#-1" and the shown form "C 4" are
    // refused.
    const Case cases[] = {
        {Display::scaleNote, "A4", 69},  {Display::scaleNote, "a4", 69},  {Display::scaleNote, "C-1", 0},
        {Display::scaleNote, "C#4", 61}, {Display::scaleNote, "E#4", 64}, {Display::scaleNote, "G9", 127},
        {Display::scaleNote, "B9", 127}, {Display::scaleNote, "C#-1", 7}, {Display::scaleNote, "+D", 7},
        {Display::scaleNote, "H4", 7},   {Display::scaleNote, "C 4", 7},  {Display::scaleNote, "", 7},
        {Display::octaveNote, "+D", 14}, {Display::octaveNote, "-B", -1}, {Display::octaveNote, "D#", 3},
        {Display::octaveNote, "B#", 11}, {Display::octaveNote, "+12", 0}, {Display::octaveNote, "-C#x", 7},
        {Display::cent, "-20", -20},     {Display::cent, "15", 15},       {Display::cent, "+15", 7},
        {Display::cent, "1000", 7},      {Display::cent, "a", 7},
    };
    for (const auto& c : cases)
    {
        TuningEditorSlider box(c.display);
        // The ranges are -12 to 23 for octave notes, -50 to 49 for cents and 0 to 127 for scale
        // notes, so out-of-range texts such as "1000" can be refused.
        box.setRange(c.display == Display::octaveNote ? -12 : (c.display == Display::cent ? -50 : 0),
                     c.display == Display::octaveNote ? 23 : (c.display == Display::cent ? 49 : 127), 1);
        box.setValue(7, juce::dontSendNotification);
        EXPECT_EQ(c.expected, juce::roundToInt(box.getValueFromText(c.text))) << c.text;
    }
}

// A refused text leaves the box's value and text; an accepted one is one gesture.
TEST(TuningEditorSliderTest, TypingIsOneGestureAndRefusedTextKeepsTheValue)
{
    // Records value changes and drag starts and ends as "v", "[" and "]".
    struct Recorder : juce::Slider::Listener
    {
        void sliderValueChanged(juce::Slider*) override { events += "v"; }
        void sliderDragStarted(juce::Slider*) override { events += "["; }
        void sliderDragEnded(juce::Slider*) override { events += "]"; }
        juce::String events;
    } recorder;
    TuningEditorSlider box(Display::scaleNote);
    box.setValue(60, juce::dontSendNotification);
    box.addListener(&recorder);
    auto* label = dynamic_cast<juce::Label*>(box.getChildComponent(0));
    ASSERT_NE(nullptr, label);

    // A refused text fires no events, leaves the value at 60 and puts back the text shown before.
    label->setText("C#-1", juce::sendNotificationSync);
    EXPECT_EQ(60, box.getValue());
    EXPECT_EQ("C 4", label->getText());
    EXPECT_EQ("", recorder.events);

    // An accepted text arrives wrapped in drag start and end, so listeners that group drags into
    // one step treat typing the same way.
    label->setText("A4", juce::sendNotificationSync);
    EXPECT_EQ(69, box.getValue());
    EXPECT_EQ("[v]", recorder.events);
    box.removeListener(&recorder);
}

TEST(TuningEditorSliderTest, DeadBoxesAreBlankAndNotEditable)
{
    TuningEditorSlider box(Display::cent);
    box.setDead(true);
    // A dead box's text and outline are fully transparent and it cannot be edited; setDead(false)
    // restores full alpha and editing.
    EXPECT_EQ(0, box.findColour(juce::Slider::textBoxTextColourId).getAlpha());
    EXPECT_EQ(0, box.findColour(juce::Slider::textBoxOutlineColourId).getAlpha());
    EXPECT_FALSE(box.isTextBoxEditable());
    box.setDead(false);
    EXPECT_EQ(255, box.findColour(juce::Slider::textBoxTextColourId).getAlpha());
    EXPECT_TRUE(box.isTextBoxEditable());
}

} // namespace
