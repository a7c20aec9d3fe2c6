/*
 * Builds each dialog component on its own, without a window or modal loop, and drives it through
 * its buttons, boxes, sliders and toggles. It then checks the dialog's layout, the result code it
 * reports, the preferences it stores and the library edits it records with the undo manager. Each
 * test runs inside the fixture's temporary application folder. Button clicks are followed by a
 * pump of the message loop before the result is read. A snapshot helper counts pixels that differ
 * in brightness from a dialog's face, to check that text stays readable in both colour schemes.
 */
#include "TestSupport.h"
#include "application/ModalAnswerer.h"
#include "application/TemporaryApplicationFolder.h"
#include "base/PreferencesData.h"
#include "base/PreferencesDataChangeBroadcaster.h"
#include "data/DataCenter.h"
#include "data/FactoryTuningTable.h"
#include "data/SelectedProgramStatus.h"
#include "data/TuningEditStatus.h"
#include "editing/ApplicationUndoManager.h"
#include "file/TempFolder.h"
#include "file/scala/ScalaImportData.h"
#include "midi/device/MidiDeviceManager.h"
#include "ui/ModalDialogState.h"
#include "ui/dialogs/AboutComponent.h"
#include "ui/dialogs/AlertDialogComponent.h"
#include "ui/dialogs/ModalDialogLauncher.h"
#include "ui/dialogs/PreferencesEditComponent.h"
#include "ui/dialogs/PresetInformationEditComponent.h"
#include "ui/dialogs/ProgramTuningEditComponent.h"
#include "ui/dialogs/SynthesizerCompareComponent.h"
#include "ui/dialogs/TuningImportComponent.h"
#include "ui/dialogs/TuningTemplateComponent.h"
#include "ui/dialogs/WriteWarningComponent.h"

#include <cstring>
#include <gtest/gtest.h>

using base::PreferencesData;

namespace
{

class DialogsTest : public ::testing::Test
{
protected:
    static data::LibraryData& library() { return data::DataCenter::getInstance()->getLibraryData(); }

    // Compares the raw bytes of two tunings over Tune::size bytes.
    template <typename Tune> static bool sameBytes(const Tune& tune, const Tune& expected)
    {
        return std::memcmp(tune.getBytes(), expected.getBytes(), Tune::size) == 0;
    }

    // Template indices. The template combo box uses the index plus one as its item ID.
    static constexpr int pureMajor = 1;
    static constexpr int ionian = 8;

    // Held for each test's lifetime, so files and preferences go to a temporary folder.
    test_support::TemporaryApplicationFolder temporary;
};

TEST_F(DialogsTest, AlertGrowsWithItsMessage)
{
    ui::AlertDialogComponent oneLine(ui::AlertDialogComponent::kindOk, "Failed.");
    // The height one line of message needs, used as the unit for the expected layout.
    const auto lineHeight = ui::DialogContentComponent::messageHeight(oneLine.getMessageEditor());
    EXPECT_EQ(420, oneLine.getWidth());
    // The dialog is its message's height plus 81.
    EXPECT_EQ(lineHeight + 81, oneLine.getHeight());
    // The OK button sits 25 below the message, which starts 16 from the top.
    EXPECT_EQ(juce::Rectangle<int>(312, 16 + lineHeight + 25, 88, 24), oneLine.getButton(0).getBounds());
    EXPECT_FALSE(oneLine.getButton(1).isVisible());
    EXPECT_FALSE(oneLine.getButton(2).isVisible());

    const juce::String threeLineText =
        "The library file could not be read.\nNothing was opened.\nTry another file.";
    ui::AlertDialogComponent threeLines(ui::AlertDialogComponent::kindYesNoCancel, threeLineText);
    const auto height = ui::DialogContentComponent::messageHeight(threeLines.getMessageEditor());
    EXPECT_GT(height, 2 * lineHeight);
    EXPECT_EQ(height + 81, threeLines.getHeight());
    // The three-line message fills a 384-wide area at (16, 16), 56 high.
    EXPECT_EQ(juce::Rectangle<int>(16, 16, 384, 56), threeLines.getMessageEditor().getBounds());
    const int xs[] = {16, 120, 312};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(juce::Rectangle<int>(xs[i], 16 + height + 25, 88, 24), threeLines.getButton(i).getBounds());
        EXPECT_TRUE(threeLines.getButton(i).isVisible());
    }
    // Buttons 0, 1 and 2 of a yes-no-cancel alert give the results 1, 2 and 0.
    const int results[] = {1, 2, 0};
    for (int i = 0; i < 3; ++i)
    {
        ui::AlertDialogComponent alert(ui::AlertDialogComponent::kindYesNoCancel, "?");
        alert.getButton(i).triggerClick();
        test_support::pumpMessages();
        EXPECT_EQ(results[i], alert.getResult()) << i;
    }
}

TEST_F(DialogsTest, ReturnPressesOkOfAMessageEvenFromItsText)
{
    const juce::KeyPress returnKey(juce::KeyPress::returnKey);
    ui::AlertDialogComponent message(ui::AlertDialogComponent::kindOk, "The file could not be written.");
    EXPECT_TRUE(message.getButton(0).isRegisteredForShortcut(returnKey));
    // The message's text, which takes the focus when clicked, passes Return on to the dialog.
    auto* text = test_support::findChild<juce::TextEditor>(message);
    ASSERT_NE(nullptr, text);
    // Returning false passes the key on to the dialog, so the OK shortcut can take it.
    EXPECT_FALSE(text->keyPressed(returnKey));
    // A question keeps its answers to a click: Return there might replace or discard.
    ui::AlertDialogComponent question(ui::AlertDialogComponent::kindYesNoCancel, "Save the changes?");
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(question.getButton(i).isRegisteredForShortcut(returnKey)) << i;
}

// Pixels of the area that stand out from the face they are drawn on.
int pixelsStandingOut(juce::Component& component, juce::Rectangle<int> area, juce::Colour face)
{
    // A snapshot at scale 1, including child components.
    const auto image = component.createComponentSnapshot(area, true, 1.0f);
    int count = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (std::abs(image.getPixelAt(x, y).getPerceivedBrightness() - face.getPerceivedBrightness()) >
                0.45f)
                ++count;
    return count;
}

TEST_F(DialogsTest, EveryDialogsTextStandsOutFromItsFaceInBothSchemes)
{
    TempFolder files;
    const auto mapFile = files.file("map.kbm");
    // Loads a keyboard map so the import dialog's map name label has text to draw.
    ASSERT_TRUE(
        mapFile.replaceWithText("12\n0\n127\n60\n69\n440.0\n12\n0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n"));
    ASSERT_EQ(0, file::ScalaImportData::getInstance()->importKeyboardMap(mapFile));

    struct Area
    {
        const char* what;
        std::function<std::unique_ptr<juce::Component>()> make;
        juce::Rectangle<int> area;
        bool whiteInBothSchemes;
    };
    // Returns a maker for an alert of the given kind.
    const auto alert = [](int kind)
    { return [kind] { return std::make_unique<ui::AlertDialogComponent>(kind, "Save the changes?"); }; };
    const auto import = [] { return std::make_unique<ui::TuningImportComponent>([] {}, [] {}); };
    const auto presetInformation = [] { return std::make_unique<ui::PresetInformationEditComponent>(); };
    // Each area covers text in one dialog. The preset areas are drawn on white in both schemes.
    const Area areas[] = {
        {"alert message", alert(ui::AlertDialogComponent::kindOk), {16, 16, 384, 16}, false},
        {"question message", alert(ui::AlertDialogComponent::kindYesNoCancel), {16, 16, 384, 16}, false},
        {"map label", import, {24, 24, 64, 24}, false},
        {"map name", import, {200, 24, 160, 24}, false},
        {"scala label", import, {24, 65, 64, 24}, false},
        {"preset OK button", presetInformation, {272, 320, 78, 24}, true},
        {"preset version number", presetInformation, {152, 224, 80, 24}, true},
    };
    for (const auto dark : {false, true})
    {
        // Member code 8 is used for the dark scheme and -1 for the light one, whose faces are
        // 0xff333333 and white.
        midi::MidiDeviceManager::getInstance()->setMemberCode(dark ? 8 : -1);
        const juce::Colour schemeFace(dark ? 0xff333333 : 0xffffffff);
        for (const auto& area : areas)
        {
            const auto dialog = area.make();
            const auto face = area.whiteInBothSchemes ? juce::Colours::white : schemeFace;
            // More than 20 pixels must stand out in each area.
            EXPECT_GT(pixelsStandingOut(*dialog, area.area, face), 20)
                << area.what << (dark ? " dark" : " light");
        }
    }
    // Puts the member code back for later tests.
    midi::MidiDeviceManager::getInstance()->setMemberCode(-1);
}

TEST_F(DialogsTest, LongAlertMessagesWrapInsideTheDialog)
{
    juce::String message;
    // Twelve copies of the sentence make a message far wider than the dialog.
    for (int i = 0; i < 12; ++i)
        message << "The library file could not be read. ";
    ui::AlertDialogComponent alert(ui::AlertDialogComponent::kindOk, message);
    const auto& editor = alert.getMessageEditor();
    // The text is taller than the three-line message area of 56.
    EXPECT_GT(editor.getTextHeight(), 56);
    // The text is drawn inside the editor's border: the last line's descenders show only
    // when the height holds the border too.
    EXPECT_GT(editor.getHeight() - editor.getBorder().getTopAndBottom(), editor.getTextHeight());
    // The editor stays inside the dialog's width and above the buttons.
    EXPECT_LE(editor.getRight(), alert.getWidth());
    EXPECT_LE(editor.getBottom(), alert.getButton(0).getY());
}

TEST_F(DialogsTest, ChoiceBoxesSayNoChoicesOnlyWhenEmpty)
{
    ui::ProgramTuningEditComponent chooser;
    EXPECT_EQ("(none chosen)", chooser.getComboBox().getTextWhenNothingSelected());
    EXPECT_EQ("(no choices)", chooser.getComboBox().getTextWhenNoChoicesAvailable());

    // No port has this name, so nothing is selected. Which text shows then depends on whether the
    // machine has any input ports.
    PreferencesData::getInstance()->setText("MidiInPort", "absent");
    ui::PreferencesEditComponent preferences;
    const auto& box = preferences.getMidiInBox();
    EXPECT_EQ(box.getNumItems() > 0 ? "(none chosen)" : "(no choices)", box.getTextWhenNothingSelected());
}

TEST_F(DialogsTest, CompareListsTheDifferencesAndTakesTheSynthesizersRecords)
{
    // A synthesizer state built as a copy of the library, with every record marked known except
    // program 150.
    file::HistoryState synthesizer;
    synthesizer.library = library();
    synthesizer.programKnown.fill(true);
    synthesizer.scaleKnown.fill(true);
    synthesizer.octaveKnown.fill(true);
    synthesizer.favoritesKnown = true;
    synthesizer.programKnown[150] = false;
    // Program 4 is named differently on each side.
    synthesizer.library.getProgram(4).setProgramName("Theirs");
    library().getProgram(4).setProgramName("Ours");
    synthesizer.library.getScaleTuning(1).setNote(0, 3);
    synthesizer.library.getScaleTuning(1).setNote(5, 9);
    synthesizer.library.getFavoriteData().setFavorite(0, 7, 9);

    ui::SynthesizerCompareComponent compare(synthesizer);
    // Four rows differ: program 4, unknown program 150, user scale 1 and the favorites. Each is
    // shown counting from 1.
    ASSERT_EQ(compare.getRowCount(), 4);
    EXPECT_EQ(compare.getRowTexts(0), juce::StringArray({"Program 5", "Ours", "Theirs"}));
    // An unknown record shows "(not known)" on the synthesizer's side.
    EXPECT_EQ(compare.getRowTexts(1), juce::StringArray({"Program 151", "Init Program", "(not known)"}));
    EXPECT_EQ(compare.getRowTexts(2),
              juce::StringArray({"User Scale 2", "Entry 1: note 0 +0 ct (1 more)", "Entry 1: note 3 +0 ct"}));
    EXPECT_EQ(compare.getRowTexts(3)[0], "Favorites");
    // The synthesizer's favorite, program 9, is shown as 10.
    EXPECT_TRUE(compare.getRowTexts(3)[2].endsWith(" 10"));

    // Only known records can be taken; taking them is one undo step and their rows go.
    EXPECT_FALSE(compare.getTakeButton().isEnabled());
    // Row 1, the unknown program, alone leaves the take button disabled.
    compare.getList().selectRow(1);
    EXPECT_FALSE(compare.getTakeButton().isEnabled());
    // Rows 0, 2 and 3 join the selection with row 1. Taking leaves only the unknown row listed.
    for (const auto row : {0, 2, 3})
        compare.getList().selectRow(row, false, false);
    ASSERT_TRUE(compare.getTakeButton().isEnabled());
    compare.getTakeButton().triggerClick();
    test_support::pumpMessages();
    EXPECT_EQ("Theirs", library().getProgram(4).getProgramName().trimEnd());
    // Our scale 1 now matches the synthesizer's byte for byte.
    EXPECT_TRUE(library().getScaleTuning(1).hasSameBytes(synthesizer.library.getScaleTuning(1)));
    EXPECT_EQ(library().getFavoriteData().getFavorite(0, 7), 9);
    EXPECT_EQ("Take From Synthesizer", editing::ApplicationUndoManager::getInstance()->getUndoDescription());
    ASSERT_EQ(compare.getRowCount(), 1);
    EXPECT_EQ(compare.getRowTexts(0)[0], "Program 151");

    compare.getWriteButton().triggerClick();
    test_support::pumpMessages();
    // Write closes the dialog with the write-changes result.
    EXPECT_EQ(compare.getResult(), ui::SynthesizerCompareComponent::resultWriteChanges);
}

TEST_F(DialogsTest, WriteWarningStoresTheChoiceOnlyOnOk)
{
    struct Case
    {
        bool tick;
        bool ok;
        bool storedWarn;
        int result;
    };
    // Tick and OK store "don't warn". OK without the tick keeps the warning. Cancel stores nothing
    // and reports 0.
    for (const auto c : {Case{true, true, false, 1}, Case{false, true, true, 1}, Case{true, false, true, 0}})
    {
        // Reset before each round, so every case starts from a stored warning.
        PreferencesData::getInstance()->setBool("WarnBeforeWriting", true);
        ui::WriteWarningComponent warning;
        EXPECT_EQ(juce::Rectangle<int>(0, 0, 455, 110), warning.getLocalBounds());
        EXPECT_FALSE(warning.getDontConfirmToggle().getToggleState());
        warning.getDontConfirmToggle().setToggleState(c.tick, juce::dontSendNotification);
        (c.ok ? warning.getOkButton() : warning.getCancelButton()).triggerClick();
        test_support::pumpMessages();
        EXPECT_EQ(c.result, warning.getResult());
        EXPECT_EQ(c.storedWarn, PreferencesData::getInstance()->getBool("WarnBeforeWriting", true));
    }
}

TEST_F(DialogsTest, PreferencesOkKeepsTheStoredPortsOfDevicesThatAreGone)
{
    auto* preferences = PreferencesData::getInstance();
    // Manual ports, so the stored port names are used rather than a scan.
    preferences->setBool("MidiPortAutoScan", false);
    preferences->setText("MidiInPort", "Unplugged In");
    preferences->setText("MidiOutPort", "Unplugged Out");
    ui::PreferencesEditComponent dialog;
    // Neither stored port exists, so neither box has a selection.
    EXPECT_EQ(0, dialog.getMidiInBox().getSelectedId());
    EXPECT_EQ(0, dialog.getMidiOutBox().getSelectedId());
    dialog.getOkButton().triggerClick();
    test_support::pumpMessages();
    EXPECT_EQ(1, dialog.getResult());
    // OK keeps the stored names even though the boxes showed nothing.
    EXPECT_EQ("Unplugged In", preferences->getText("MidiInPort", {}));
    EXPECT_EQ("Unplugged Out", preferences->getText("MidiOutPort", {}));
}

TEST_F(DialogsTest, PreferencesBackUpBeforeWritingDefaultsOnAndIsStoredOnlyOnOk)
{
    auto* preferences = PreferencesData::getInstance();
    {
        ui::PreferencesEditComponent dialog;
        // The toggle starts on when nothing has been stored.
        EXPECT_TRUE(dialog.getBackUpToggle().getToggleState());
        dialog.getBackUpToggle().setToggleState(false, juce::dontSendNotification);
        dialog.getCancelButton().triggerClick();
        test_support::pumpMessages();
    }
    // Cancel stores nothing, so the default still reads true.
    EXPECT_TRUE(preferences->getBool("BackUpBeforeWriting", true));
    ui::PreferencesEditComponent dialog;
    dialog.getBackUpToggle().setToggleState(false, juce::dontSendNotification);
    dialog.getOkButton().triggerClick();
    test_support::pumpMessages();
    EXPECT_FALSE(preferences->getBool("BackUpBeforeWriting", true));
    // A new dialog reads back the stored false.
    EXPECT_FALSE(ui::PreferencesEditComponent().getBackUpToggle().getToggleState());
}

TEST_F(DialogsTest, PreferencesListSizeStepsAndCancelRestoringTheRowHeight)
{
    struct Case
    {
        int rowHeight;
        int step;
        const char* label;
        int storedOnOk;
    };
    // Stored height 27 gives step 2 and label "3". 50 gives step 4, and 0 gives step 0. The OK
    // results fit 20 + 5 × step, e.g. 20 + 5 × 2 = 30.
    for (const auto c : {Case{27, 2, "3", 30}, Case{50, 4, "5", 40}, Case{0, 0, "1", 20}})
    {
        PreferencesData::getInstance()->setInt("ProgramListHeight", c.rowHeight);
        ui::PreferencesEditComponent preferences;
        EXPECT_EQ(c.step, static_cast<int>(preferences.getListSizeSlider().getValue()));
        EXPECT_EQ(c.label, preferences.getListSizeValueLabel().getText());
        preferences.getOkButton().triggerClick();
        test_support::pumpMessages();
        EXPECT_EQ(1, preferences.getResult());
        EXPECT_EQ(c.storedOnOk, PreferencesData::getInstance()->getInt("ProgramListHeight", -1));
    }

    // Counts preference change notifications while the dialog is open and cancelled.
    struct Observer : base::PreferencesDataChangeBroadcasterObserver
    {
        void preferencesDataChanged() override { ++calls; }
        int calls = 0;
    } observer;
    base::PreferencesDataChangeBroadcaster::getInstance()->addListener(&observer);
    PreferencesData::getInstance()->setInt("ProgramListHeight", 27);
    {
        ui::PreferencesEditComponent preferences;
        // Moving the slider updates its label at once.
        preferences.getListSizeSlider().setValue(0, juce::sendNotificationSync);
        EXPECT_EQ("1", preferences.getListSizeValueLabel().getText());
        // The stored height is changed while the dialog is open. Cancel then puts back the 27 the
        // dialog opened with.
        PreferencesData::getInstance()->setInt("ProgramListHeight", 20);
        preferences.getCancelButton().triggerClick();
        test_support::pumpMessages();
        EXPECT_EQ(0, preferences.getResult());
    }
    EXPECT_EQ(27, PreferencesData::getInstance()->getInt("ProgramListHeight", -1));
    EXPECT_EQ(1, observer.calls);
    base::PreferencesDataChangeBroadcaster::getInstance()->removeListener(&observer);
}

TEST_F(DialogsTest, PreferencesStoreTheInterfaceSizeOnlyWhenItWasChanged)
{
    auto* preferences = PreferencesData::getInstance();
    {
        ui::PreferencesEditComponent dialog;
        // The dialog is 540 by 371, with four interface sizes; the third reads "150 %".
        EXPECT_EQ(juce::Rectangle<int>(0, 0, 540, 371), dialog.getLocalBounds());
        EXPECT_EQ(4, dialog.getInterfaceSizeBox().getNumItems());
        EXPECT_EQ("150 %", dialog.getInterfaceSizeBox().getItemText(2));
        dialog.getOkButton().triggerClick();
        test_support::pumpMessages();
    }
    // Left alone, the size goes on following the desktop.
    EXPECT_EQ(-1, preferences->getInt("InterfaceSize", -1));

    ui::PreferencesEditComponent dialog;
    // Choosing the fourth item, 200 %, and pressing OK stores 200.
    dialog.getInterfaceSizeBox().setSelectedItemIndex(3, juce::dontSendNotification);
    dialog.getOkButton().triggerClick();
    test_support::pumpMessages();
    EXPECT_EQ(200, preferences->getInt("InterfaceSize", -1));
}

TEST_F(DialogsTest, PreferencesPortChoiceFollowsTheManualToggle)
{
    // With auto scan on, the manual toggle starts off and both port boxes are disabled.
    PreferencesData::getInstance()->setBool("MidiPortAutoScan", true);
    ui::PreferencesEditComponent preferences;
    EXPECT_FALSE(preferences.getManualPortsToggle().getToggleState());
    EXPECT_FALSE(preferences.getMidiInBox().isEnabled());
    EXPECT_FALSE(preferences.getMidiOutBox().isEnabled());
    // Turning manual ports on enables both boxes.
    preferences.getManualPortsToggle().triggerClick();
    test_support::pumpMessages();
    EXPECT_TRUE(preferences.getMidiInBox().isEnabled());
    EXPECT_TRUE(preferences.getMidiOutBox().isEnabled());
    preferences.getOkButton().triggerClick();
    test_support::pumpMessages();
    // OK stores auto scan as off.
    EXPECT_FALSE(PreferencesData::getInstance()->getBool("MidiPortAutoScan", true));
}

TEST_F(DialogsTest, ProgramTuningChooserStartsAtTheSelectedProgramsTuning)
{
    auto& library = data::DataCenter::getInstance()->getLibraryData();
    library.getProgram(4).setTuning(130);
    // Program 4 is selected first, and the chooser starts from its tuning.
    data::SelectedProgramStatus::getInstance()->setSelectedPrograms({4, 1});
    ui::ProgramTuningEditComponent chooser;
    // The chooser lists 35 tunings and shows program 4's as "UserScale3".
    EXPECT_EQ(35, chooser.getComboBox().getNumItems());
    EXPECT_EQ("UserScale3", chooser.getComboBox().getText());
    EXPECT_EQ(25, chooser.getSelectedTuning());
    chooser.getComboBox().setSelectedId(30);
    chooser.getOkButton().triggerClick();
    test_support::pumpMessages();
    EXPECT_EQ(1, chooser.getResult());
    // Item ID 30 gives tuning 29, one less than the ID.
    EXPECT_EQ(29, chooser.getSelectedTuning());
}

TEST_F(DialogsTest, AboutShowsTheVersionAndADialogWaitsForTheOneShowing)
{
    ui::AboutComponent about;
    EXPECT_EQ("version: 1.2.0", about.getVersionLabel().getText());
    EXPECT_EQ(juce::Rectangle<int>(0, 0, 600, 400), about.getLocalBounds());

    // With the guard in scope, show returns an empty optional instead of opening the About dialog.
    const ui::ModalDialogState::ScopedGuard guard;
    EXPECT_FALSE(ui::ModalDialogLauncher::show("About", about).has_value());
}

TEST_F(DialogsTest, TuningTemplateChoicesAreOneUndoStepEachAndOkKeepsTheLast)
{
    using data::FactoryTuningTable;
    auto* undoManager = editing::ApplicationUndoManager::getInstance();
    // Selections from 6 up are user scales, at selection minus 6, so 6 is scale 0.
    data::TuningEditStatus::getInstance()->setSelectedUserTuning(6);
    // A copy of scale 0 taken before any template is applied.
    const auto initial = library().getScaleTuning(0);

    ui::TuningTemplateComponent chooser;
    EXPECT_EQ(juce::Rectangle<int>(0, 0, 250, 100), chooser.getLocalBounds());
    EXPECT_EQ(23, chooser.getComboBox().getNumItems());
    EXPECT_EQ("(none chosen)", chooser.getComboBox().getTextWhenNothingSelected());
    // Each synchronous choice applies its template at once and records its own undo step.
    chooser.getComboBox().setSelectedId(pureMajor + 1, juce::sendNotificationSync);
    EXPECT_EQ("Pure Major", chooser.getComboBox().getText());
    chooser.getComboBox().setSelectedId(ionian + 1, juce::sendNotificationSync);
    chooser.getOkButton().triggerClick();
    test_support::pumpMessages();
    EXPECT_EQ(1, chooser.getResult());

    // OK keeps the last template chosen, the Ionian one.
    EXPECT_TRUE(sameBytes(library().getScaleTuning(0), FactoryTuningTable::getTemplate(ionian)));
    EXPECT_EQ("PasteTuneScale", undoManager->getUndoDescription());
    // Two undo steps lead back through Pure Major to the scale as it was, and then nothing is left
    // to undo.
    ASSERT_TRUE(undoManager->undo());
    EXPECT_TRUE(sameBytes(library().getScaleTuning(0), FactoryTuningTable::getTemplate(pureMajor)));
    ASSERT_TRUE(undoManager->undo());
    EXPECT_TRUE(sameBytes(library().getScaleTuning(0), initial));
    EXPECT_FALSE(undoManager->canUndo());
}

TEST_F(DialogsTest, TuningTemplateGoesIntoTheSelectedOctaveOrScale)
{
    const auto& pure = data::FactoryTuningTable::getTemplate(pureMajor);
    struct Case
    {
        int selection;
        const char* undoName;
    };
    for (const auto c : {Case{2, "PasteTuneOct"}, Case{9, "PasteTuneScale"}})
    {
        // Each round starts with a fresh library and undo history.
        test_support::resetSingletons();
        auto* undoManager = editing::ApplicationUndoManager::getInstance();
        const auto untouchedOctave = library().getOctaveTuning(0);
        const auto untouchedScale = library().getScaleTuning(0);
        data::TuningEditStatus::getInstance()->setSelectedUserTuning(c.selection);

        ui::TuningTemplateComponent chooser;
        chooser.getComboBox().setSelectedId(pureMajor + 1, juce::sendNotificationSync);

        // Selections below 6 are octave tunings. Selection 2 writes octave 2, and selection 9
        // writes scale 3 (9 - 6).
        const bool octave = c.selection < 6;
        EXPECT_EQ(c.undoName, undoManager->getUndoDescription());
        const auto& octaveTuning = library().getOctaveTuning(2);
        for (int i = 0; i < 12; ++i)
        {
            // For an octave, each note takes the template's note at 60 + i, less 60, and its
            // fraction. An octave left alone keeps offset i and fraction 0.
            const auto expectedOffset = octave ? pure.getNote(60 + i) - 60 : i;
            EXPECT_EQ(expectedOffset, octaveTuning.getNoteOffset(i)) << c.selection << " note " << i;
            EXPECT_EQ(octave ? pure.getFraction(60 + i) : 0, octaveTuning.getFraction(i)) << c.selection;
        }
        // Scale 3 holds the template only when a scale was selected.
        EXPECT_EQ(!octave, sameBytes(library().getScaleTuning(3), pure)) << c.selection;
        // Octave 0 and scale 0 are untouched in both cases.
        EXPECT_TRUE(sameBytes(library().getOctaveTuning(0), untouchedOctave)) << c.selection;
        EXPECT_TRUE(sameBytes(library().getScaleTuning(0), untouchedScale)) << c.selection;
    }
}

TEST_F(DialogsTest, TuningImportShowsTheLoadedMapNameUntilCleared)
{
    TempFolder files;
    const auto mapFile = files.file("twelve.kbm");
    ASSERT_TRUE(
        mapFile.replaceWithText("12\n0\n127\n60\n69\n440.0\n12\n0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n"));
    auto* importData = file::ScalaImportData::getInstance();
    // The import must return 0 before the dialog is made, so the dialog shows the loaded map.
    ASSERT_EQ(0, importData->importKeyboardMap(mapFile));

    ui::TuningImportComponent dialog([] {}, [] {});
    EXPECT_EQ(juce::Rectangle<int>(0, 0, 470, 144), dialog.getLocalBounds());
    // The label shows the loaded map's file name.
    EXPECT_EQ("twelve.kbm", dialog.getMapNameLabel().getText());

    // Clearing empties the label and takes the map out of effect.
    dialog.getMapClearButton().triggerClick();
    test_support::pumpMessages();
    EXPECT_EQ("", dialog.getMapNameLabel().getText());
    EXPECT_FALSE(importData->getKeyboardMap().isInEffect());

    dialog.getOkButton().triggerClick();
    test_support::pumpMessages();
    // OK after a clear still closes with result 1.
    EXPECT_EQ(1, dialog.getResult());
}

} // namespace
