/*
 * Tests for the microtuning editor, built fresh for each test after the singletons are reset and
 * the undo history is cleared. Helpers select a user tuning, type into a box's text label, and
 * feed MIDI notes as the port would. Each helper pumps messages so the editor's refresh runs
 * before the test checks anything. The tests check the shown note names and cents, how typed and
 * dragged values are stored in the library tuning tables, and how undo steps group. They also
 * cover octave range navigation by arrow keys, note lamps, what showing the tab does and the
 * colour scheme. The stored fraction splits into a high part (value / 128) and a low part (value %
 * 128).
 */
#include "ui/tuning/TuningEditComponent.h"
#include "TestSupport.h"
#include "data/CurrentScaleTuningData.h"
#include "data/DataCenter.h"
#include "data/RecordingTransmitter.h"
#include "data/TuningEditStatus.h"
#include "editing/ApplicationUndoManager.h"
#include "midi/device/MidiDeviceManager.h"
#include "midi/port/MidiPortMessage.h"
#include "ui/DefaultLookAndFeel.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using data::TuningEditStatus;
using ui::TuningEditComponent;

namespace
{

// Tuning numbers as selectUserTuning and getTuningButton take them. Number 6 edits scale tuning 0,
// and the numbers used here from 0 to 2 edit the octave tuning of the same index.
constexpr int userScale1 = 6;
constexpr int userOctave1 = 0;

class TuningEditComponentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Singletons are reset before the editor is built, and the undo manager exists before it.
        test_support::resetSingletons();
        editing::ApplicationUndoManager::getInstance();
        editor = std::make_unique<TuningEditComponent>();
        test_support::pumpMessages();
        // Cleared after the editor has settled, so construction and the first refresh leave no
        // undo step for the tests to count.
        undoManager().clearUndoHistory();
        test_support::pumpMessages();
    }
    void TearDown() override
    {
        editor.reset();
        test_support::resetSingletons();
    }

    static data::LibraryData& library() { return data::DataCenter::getInstance()->getLibraryData(); }
    static editing::ApplicationUndoManager& undoManager()
    {
        return *editing::ApplicationUndoManager::getInstance();
    }
    // Undoes everything and counts the steps, which leaves the library back at its state before
    // the test's edits. Later checks rely on that, as at 522 and 661.
    static int undoSteps()
    {
        int steps = 0;
        for (; undoManager().canUndo(); ++steps)
            undoManager().undo();
        test_support::pumpMessages();
        return steps;
    }

    // Selects a user tuning as its button would and lets the refresh run.
    void select(int number)
    {
        editor->selectUserTuning(number);
        test_support::pumpMessages();
    }

    // Types a text into a box as its text box would hand it over, then lets the refresh run.
    static void type(juce::Slider& box, const juce::String& text)
    {
        // The slider's first child is taken to be its text box label; setting its text with a
        // synchronous notification stands in for the user typing and pressing return.
        auto* label = dynamic_cast<juce::Label*>(box.getChildComponent(0));
        ASSERT_NE(nullptr, label);
        label->setText(text, juce::sendNotificationSync);
        test_support::pumpMessages();
    }

    // The text the box shows for its current value.
    static juce::String shown(juce::Slider& box) { return box.getTextFromValue(box.getValue()); }

    // A note message from the synthesizer, as the port hands it to the editor, then lets the refresh run.
    void play(uint8_t status, uint8_t note)
    {
        // A status byte, note number and velocity 100; 0x90 is a note-on and 0x80 a note-off.
        const uint8_t bytes[] = {status, note, 100};
        editor->getNoteReceiver().onShortMessage(midi::MidiDeviceManager::getInstance()->getMidiPort(),
                                                 midi::MidiPortMessage(bytes, 3));
        test_support::pumpMessages();
    }

    // Holds the editor in a window on the desktop and gives it the keyboard focus if the display allows.
    class OnDesktop
    {
    public:
        // Sized to the editor and placed on the desktop so that keyboard focus, and with it
        // keyPressed handling, can work.
        explicit OnDesktop(TuningEditComponent& editor) : editor(editor)
        {
            window.setBounds(0, 0, TuningEditComponent::width, TuningEditComponent::height);
            window.addAndMakeVisible(editor);
            window.addToDesktop(0);
            window.setVisible(true);
            editor.grabKeyboardFocus();
        }
        // The fixture owns the editor, so it is only detached here, not destroyed.
        ~OnDesktop() { window.removeChildComponent(&editor); }

        OnDesktop(const OnDesktop&) = delete;
        OnDesktop& operator=(const OnDesktop&) = delete;

    private:
        juce::Component window;
        TuningEditComponent& editor;
    };

    std::unique_ptr<TuningEditComponent> editor;
};

TEST_F(TuningEditComponentTest, StartsOnUserScale1AtOctave5WithTheButtonLit)
{
    EXPECT_EQ(userScale1, TuningEditStatus::getInstance()->getSelectedUserTuning());
    EXPECT_EQ(5, editor->getSelectedOctave());
    // Octave 5 maps key 0 to note 60 ("C 4") and key 11 to note 71 ("B 4").
    EXPECT_EQ("C 4", shown(editor->getNoteBox(0)));
    EXPECT_EQ("B 4", shown(editor->getNoteBox(11)));
    EXPECT_TRUE(editor->getOctaveBlock(5).isLit());
    EXPECT_FALSE(editor->getOctaveBlock(4).isLit());
    // The selected octave's label is fully opaque white; the others use half alpha (0x80).
    EXPECT_EQ(juce::Colour(0xffffffff), editor->getOctaveLabel(5).findColour(juce::Label::textColourId));
    EXPECT_EQ(juce::Colour(0x80ffffff), editor->getOctaveLabel(4).findColour(juce::Label::textColourId));
    // A lit tuning button shows its down image as its normal image, which sets it apart from
    // unselected buttons.
    const auto lit = editor->getTuningButton(userScale1).getNormalImage();
    EXPECT_NE(lit, editor->getTuningButton(userScale1 + 1).getNormalImage());
    EXPECT_EQ(lit, editor->getTuningButton(userScale1).getDownImage());

    // With a user octave selected, no octave block is lit and every label is dimmed.
    select(userOctave1);
    for (int octave = 0; octave < TuningEditComponent::numOctaves; ++octave)
    {
        EXPECT_FALSE(editor->getOctaveBlock(octave).isLit());
        EXPECT_EQ(juce::Colour(0x80ffffff),
                  editor->getOctaveLabel(octave).findColour(juce::Label::textColourId));
    }
    EXPECT_EQ(lit, editor->getTuningButton(userOctave1).getNormalImage());
}

TEST_F(TuningEditComponentTest, TypingANoteNameStoresItAsOneUndoStepAndLongTextIsRefused)
{
    // Note 69 is preset to 70 so that storing 69 shows up.
    library().getScaleTuning(0).setNote(69, 70);
    select(userScale1);
    // At octave 5, box 9 is note 69.
    type(editor->getNoteBox(9), "A4");
    EXPECT_EQ(69, library().getScaleTuning(0).getNote(69));
    // Typing "C#-1" must be refused and leave 69 in place.
    type(editor->getNoteBox(9), "C#-1");
    EXPECT_EQ(69, library().getScaleTuning(0).getNote(69));
    EXPECT_EQ("PasteTuneScale", undoManager().getUndoDescription());
    // Only the accepted text made a step.
    EXPECT_EQ(1, undoSteps());
}

TEST_F(TuningEditComponentTest, AUserOctaveShowsRelativeNamesAndTakesPrefixedText)
{
    struct Case
    {
        int note;
        const char* text;
    };
    // A user octave entry shows relative names: a space within the octave, "-" below it and "+"
    // above it.
    const Case cases[] = {{0, " C "}, {-1, "-B "}, {12, "+C "}};
    for (const auto& c : cases)
    {
        library().getOctaveTuning(0).setNote(0, c.note);
        select(userOctave1);
        EXPECT_EQ(c.text, shown(editor->getNoteBox(0))) << c.note;
    }
    // "+D" is the octave above plus 2, so it stores 14.
    type(editor->getNoteBox(0), "+D");
    EXPECT_EQ(14, library().getOctaveTuning(0).getNote(0));
    EXPECT_EQ("PasteTuneOct", undoManager().getUndoDescription());
}

TEST_F(TuningEditComponentTest, NegativeCentsAreStoredOnTheNoteBelowAndShownAsTyped)
{
    library().getScaleTuning(0).setNote(60, 61);
    select(userScale1);
    // Box 0 shows note 61. Typing -10 cents gives note 61 minus 10 cents, which is stored as note
    // 60 plus 90 cents.
    type(editor->getCentBox(0), "-10");
    const auto& scale = library().getScaleTuning(0);
    EXPECT_EQ(60, scale.getNote(60));
    // 115 * 128 + 26 = 14746, about 0.9 of 16384, so 90 cents. This follows from 12288 being 75
    // cents at 576.
    EXPECT_EQ(115, scale.getCentH(60));
    EXPECT_EQ(26, scale.getCentL(60));
    // The boxes keep showing what was typed, 61 and -10, not the stored 60 and +90.
    EXPECT_EQ(61, editor->getNoteBox(0).getValue());
    EXPECT_EQ(-10, editor->getCentBox(0).getValue());
    EXPECT_TRUE(data::CurrentScaleTuningData::getInstance()->getDisplayFlag(60));
}

TEST_F(TuningEditComponentTest, NegativeCentsAtTheMinimumNoteAreStoredAsZero)
{
    struct Case
    {
        int tuning;
        int minimum;
    };
    for (const auto& c : {Case{userScale1, 0}, Case{userOctave1, -12}})
    {
        // Only the octave case uses this minimum; the scale case expects its entry 0 to be at note
        // 0 already.
        library().getOctaveTuning(0).setNote(0, c.minimum);
        select(c.tuning);
        // Octave 0 puts key 0 on scale entry 0.
        editor->selectOctave(0);
        type(editor->getCentBox(0), "-20");
        const auto entry = [&](auto& tune) {
            return std::array<int, 3>{tune.getNote(0), tune.getCentH(0), tune.getCentL(0)};
        };
        const auto stored =
            c.tuning == userScale1 ? entry(library().getScaleTuning(0)) : entry(library().getOctaveTuning(0));
        // There is no note below the minimum, so the cents become 0. -12 & 0x7f = 116 is how the
        // octave table returns the 7-bit note.
        EXPECT_EQ((std::array<int, 3>{c.minimum & 0x7f, 0, 0}), stored) << c.tuning;
        EXPECT_EQ(0, editor->getCentBox(0).getValue()) << c.tuning;
    }
}

TEST_F(TuningEditComponentTest, ADragIsOneUndoStepHoweverManyStepsItHad)
{
    auto& box = editor->getCentBox(0);
    {
        // While the drag notification is alive, each setValue counts as one step of a single drag.
        const juce::Slider::ScopedDragNotification drag(box);
        for (int cents = 1; cents <= 25; ++cents)
            box.setValue(cents, juce::sendNotificationSync);
        // Only the edit buffer changes while the drag runs.
        EXPECT_EQ(0, library().getScaleTuning(0).getCentH(60));
        EXPECT_FALSE(undoManager().canUndo());
    }
    test_support::pumpMessages();
    // After the drag ends the final 25 cents are stored: 4096 is a quarter of 16384, and 4096 /
    // 128 = 32 is the high part.
    EXPECT_EQ(4096 / 128, library().getScaleTuning(0).getCentH(60));
    EXPECT_EQ("PasteTuneScale", undoManager().getUndoDescription());
    // All 25 value changes made exactly one undo step, and undoing it restores the cents to 0.
    EXPECT_EQ(1, undoSteps());
    EXPECT_EQ(0, library().getScaleTuning(0).getCentH(60));

    // A drag that comes back to where it started makes no step.
    {
        const juce::Slider::ScopedDragNotification drag(box);
        box.setValue(5, juce::sendNotificationSync);
        box.setValue(0, juce::sendNotificationSync);
    }
    test_support::pumpMessages();
    // The end value equals the start value, so nothing is stored.
    EXPECT_FALSE(undoManager().canUndo());
}

TEST_F(TuningEditComponentTest, ADragBackToItsStartThatChangedTheEntryIsStillOneUndoStep)
{
    // Note 0 and 80 cents shows as note 1 and -20 cents.
    auto& stored = library().getScaleTuning(0);
    stored.setNote(60, 0);
    // The fraction 13107 splits into a high part of 102 and a low part of 51.
    stored.setCentH(60, 13107 / 128);
    stored.setCentL(60, 13107 % 128);
    select(userScale1);
    auto& box = editor->getNoteBox(0);
    // Note 0 plus 80 cents is shown as the nearer note 1 minus 20 cents.
    ASSERT_EQ(1, box.getValue());
    ASSERT_EQ(-20, editor->getCentBox(0).getValue());
    {
        // Passing the lowest note drops the negative cents.
        const juce::Slider::ScopedDragNotification drag(box);
        box.setValue(0, juce::sendNotificationSync);
        box.setValue(1, juce::sendNotificationSync);
    }
    test_support::pumpMessages();
    // The box ends where it started, but the entry changed from note 0 plus 80 cents to note 1
    // with no fraction, so a step is recorded.
    EXPECT_EQ(1, stored.getNote(60));
    EXPECT_EQ(0, stored.getFraction(60));
    EXPECT_EQ("PasteTuneScale", undoManager().getUndoDescription());
    ASSERT_TRUE(undoManager().undo());
    EXPECT_EQ(0, stored.getNote(60));
    // Undo brings back both the note and the full 14-bit fraction.
    EXPECT_EQ(13107, stored.getFraction(60));
}

TEST_F(TuningEditComponentTest, TheTopNoteWithFiftyCentsOrMoreKeepsItsName)
{
    struct Case
    {
        int tuning;
        int octave;
        int key;
        int topNote;
        const char* name;
    };
    for (const auto& c : {Case{userScale1, 10, 7, 127, "G 9"}, Case{userOctave1, 5, 0, 23, "+B "}})
    {
        // Entry 127 is the top note of the scale table; the octave table is keyed by entry 0 here.
        const auto entry = c.tuning == userScale1 ? 127 : 0;
        const auto setUp = [&](auto& tune)
        {
            tune.setNote(entry, c.topNote & 0x7f);
            tune.setCentH(entry, 12288 / 128); // 75 cents
            tune.setCentL(entry, 0);
        };
        if (c.tuning == userScale1)
            setUp(library().getScaleTuning(0));
        else
            setUp(library().getOctaveTuning(0));
        select(c.tuning);
        editor->selectOctave(c.octave);
        test_support::pumpMessages();
        // 75 cents would round up past the top note, so the box keeps the top note's name and
        // shows +75 instead.
        EXPECT_EQ(c.name, shown(editor->getNoteBox(c.key))) << c.tuning;
        EXPECT_EQ(75, editor->getCentBox(c.key).getValue()) << c.tuning;

        // Typing 80 keeps the top note and stores 80 cents rather than moving to a note that does
        // not exist.
        type(editor->getCentBox(c.key), "80");
        const auto check = [&](const auto& tune)
        {
            EXPECT_EQ(c.topNote & 0x7f, tune.getNote(entry)) << c.tuning;
            EXPECT_EQ(80, tune.getCents(entry)) << c.tuning;
        };
        if (c.tuning == userScale1)
            check(library().getScaleTuning(0));
        else
            check(library().getOctaveTuning(0));
    }
}

TEST_F(TuningEditComponentTest, Range10BlanksTheMissingKeysAndArrowKeysStopThere)
{
    const OnDesktop window(*editor);
    // Arrow keys are only handled with focus, so the test is skipped where the display gives none.
    if (!editor->hasKeyboardFocus(true))
        GTEST_SKIP() << "no keyboard focus on this display";

    editor->selectOctave(10);
    test_support::pumpMessages();
    for (int key = 0; key < TuningEditComponent::numKeys; ++key)
    {
        // Octave 10 starts at note 120, so keys 8 to 11 would be notes 128 to 131 and are blanked.
        EXPECT_EQ(key >= 8, editor->getNoteBox(key).isDead()) << key;
        EXPECT_EQ(key >= 8, editor->getCentBox(key).isDead()) << key;
    }
    EXPECT_EQ("G 9", shown(editor->getNoteBox(7)));

    // At the top octave, right arrow is consumed but the octave stays 10.
    EXPECT_TRUE(editor->keyPressed(juce::KeyPress(juce::KeyPress::rightKey), editor.get()));
    EXPECT_EQ(10, editor->getSelectedOctave());
    // Shift+left is not handled.
    EXPECT_FALSE(editor->keyPressed(
        juce::KeyPress(juce::KeyPress::leftKey, juce::ModifierKeys::shiftModifier, 0), editor.get()));
    EXPECT_TRUE(editor->keyPressed(juce::KeyPress(juce::KeyPress::leftKey), editor.get()));
    test_support::pumpMessages();
    EXPECT_EQ(9, editor->getSelectedOctave());
    EXPECT_FALSE(editor->getNoteBox(11).isDead());
    EXPECT_EQ("B 8", shown(editor->getNoteBox(11)));
    // Up arrow is not handled.
    EXPECT_FALSE(editor->keyPressed(juce::KeyPress(juce::KeyPress::upKey), editor.get()));

    select(userOctave1);
    // With a user octave selected, left arrow is not handled at all.
    EXPECT_FALSE(editor->keyPressed(juce::KeyPress(juce::KeyPress::leftKey), editor.get()));
}

TEST_F(TuningEditComponentTest, AnArrowKeyForgetsTheHeldKeysOfTheRangeItLeaves)
{
    const OnDesktop window(*editor);
    if (!editor->hasKeyboardFocus(true))
        GTEST_SKIP() << "no keyboard focus on this display";

    // At octave 5, note 61 lights key lamp 1.
    play(0x90, 61);
    ASSERT_TRUE(editor->getKeyLamp(1).isLit());
    EXPECT_TRUE(editor->keyPressed(juce::KeyPress(juce::KeyPress::rightKey), editor.get()));
    test_support::pumpMessages();
    // The note-off of 61 lies outside the new range, so it could not put the lamp out.
    play(0x80, 61);
    EXPECT_FALSE(editor->getKeyLamp(1).isLit());
}

TEST_F(TuningEditComponentTest, InitializeMakesEqualTemperamentInOneStep)
{
    // Entries are filled in reverse, 23 down to 12, so initializing visibly changes every one.
    for (int i = 0; i < 12; ++i)
        library().getOctaveTuning(2).setNote(i, 23 - i);
    select(2);
    editor->getCommandButton(TuningEditComponent::initializeButton).triggerClick();
    test_support::pumpMessages();
    for (int i = 0; i < 12; ++i)
    {
        EXPECT_EQ(i, library().getOctaveTuning(2).getNote(i));
        EXPECT_EQ(0, library().getOctaveTuning(2).getFraction(i));
    }
    EXPECT_EQ("PasteTuneOct", undoManager().getUndoDescription());
    // All 12 entries changed in one step, and undoing it restores the reversed values.
    EXPECT_EQ(1, undoSteps());
    EXPECT_EQ(23, library().getOctaveTuning(2).getNote(0));
}

TEST_F(TuningEditComponentTest, ShowingTheTabClearsThePauseSendsTheTuningAndForgetsHeldKeys)
{
    // Records the tunings sent while it exists.
    data_test::RecordingTransmitter transmitter;
    play(0x90, 61);
    EXPECT_TRUE(editor->getNoteLamp(61).isLit());
    EXPECT_TRUE(editor->getKeyLamp(1).isLit());
    play(0x90, 13); // outside the shown octave: its key stays dark
    EXPECT_TRUE(editor->getNoteLamp(13).isLit());

    // A change that has not been sent yet, made while transmission is paused.
    library().getScaleTuning(0).setNote(5, 9);
    TuningEditStatus::getInstance()->setTransmissionPaused(true);
    juce::TabbedButtonBar bar(juce::TabbedButtonBar::TabsAtTop);
    bar.addTab("PROGRAM", juce::Colours::grey, 0);
    bar.addTab("MICROTUNING", juce::Colours::grey, 1);
    bar.setCurrentTabIndex(0);
    // The editor listens only around the switch from tab 0 to tab 1, which stands for the user
    // showing the microtuning tab.
    bar.addChangeListener(editor.get());
    bar.setCurrentTabIndex(1);
    test_support::pumpMessages();
    bar.removeChangeListener(editor.get());

    // Showing the tab clears the pause, sends the scale with the change and darkens every lamp.
    EXPECT_FALSE(TuningEditStatus::getInstance()->isTransmissionPaused());
    ASSERT_FALSE(transmitter.scales.empty());
    EXPECT_EQ(9, transmitter.scales.back().getNote(5));
    EXPECT_FALSE(editor->getNoteLamp(61).isLit());
    EXPECT_FALSE(editor->getNoteLamp(13).isLit());
    EXPECT_FALSE(editor->getKeyLamp(1).isLit());
}

TEST_F(TuningEditComponentTest, BoxesFollowTheColourScheme)
{
    struct Case
    {
        int memberCode;
        juce::uint32 background;
        juce::uint32 ink;
    };
    // Member code 8 is expected to give dark boxes with white ink and code 0 light boxes with
    // black ink; the outline follows the ink.
    for (const auto& c : {Case{8, 0xff555555, 0xffffffff}, Case{0, 0xffd3d3d3, 0xff000000}})
    {
        midi::MidiDeviceManager::getInstance()->setMemberCode(c.memberCode);
        editor->refreshColourScheme();
        auto& box = editor->getCentBox(3);
        EXPECT_EQ(juce::Colour(c.background), box.findColour(juce::Slider::textBoxBackgroundColourId));
        EXPECT_EQ(juce::Colour(c.ink), box.findColour(juce::Slider::textBoxTextColourId));
        EXPECT_EQ(juce::Colour(c.ink), box.findColour(juce::Slider::textBoxOutlineColourId));
    }
}

} // namespace
