/*
 * Tests the command that builds a preset file from the library through the Preset Information
 * dialog. It also covers opening the preset window, and the dialog's layout and Data ID check.
 * DialogDriver polls every 10 ms for the dialog to become the modal component, then acts on it
 * once, so a test can start it before makePresetFileAt blocks in the dialog's modal loop. The
 * fixture names program 7 so the written file can be checked to carry the library's programs. The
 * write test then imports the file and reads its branch in the preset list.
 */
#include "application/PresetCommandProcessor.h"
#include "application/FileAccessProcessor.h"
#include "application/MainWindowFixture.h"
#include "base/PreferencesData.h"
#include "data/DataCenter.h"
#include "file/FileErrorCodes.h"
#include "file/PresetFileReader.h"
#include "file/TempFolder.h"
#include "ui/ModalDialogState.h"
#include "ui/PresetListComponent.h"
#include "ui/PresetWindowManager.h"
#include "ui/dialogs/PresetInformationEditComponent.h"

#include <gtest/gtest.h>

using application::PresetCommandProcessor;
using Dialog = ui::PresetInformationEditComponent;

namespace
{

// Acts once on the "Preset Information" dialog as soon as it is the modal component.
class DialogDriver : private juce::Timer
{
public:
    explicit DialogDriver(std::function<void(Dialog&, juce::DialogWindow&)> toDo) : action(std::move(toDo))
    {
        // Polling starts at once, but the callback finds nothing until makePresetFileAt shows the
        // dialog, and it can only fire while that call's modal loop runs messages.
        startTimer(10);
    }
    // Stopping here keeps the timer from firing after the driver and its action are gone, as
    // happens when the dialog never became modal.
    ~DialogDriver() override { stopTimer(); }

    // Read from ModalDialogState at the moment the dialog is found, so a test can check the flag
    // was raised while the dialog was open.
    bool sawModalFlag = false;

private:
    void timerCallback() override
    {
        // The dialog is looked for inside a DialogWindow; any other modal component, or none,
        // leaves the timer running for the next tick.
        auto* window = dynamic_cast<juce::DialogWindow*>(juce::Component::getCurrentlyModalComponent());
        auto* dialog = window != nullptr ? dynamic_cast<Dialog*>(window->getContentComponent()) : nullptr;
        if (dialog == nullptr)
            return;
        // Stopped before the action, because the action ends the modal state and the driver must
        // act exactly once.
        stopTimer();
        sawModalFlag = ui::ModalDialogState::getInstance()->isModalDialogShowing();
        action(*dialog, *window);
    }

    std::function<void(Dialog&, juce::DialogWindow&)> action;
};

class PresetCommandProcessorTest : public test_support::MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        base::PreferencesData::getInstance();
        juce::Desktop::getInstance();
        auto& library = data::DataCenter::getInstance()->getLibraryData();
        // A known name on program 7 lets the write test prove the file holds the library's
        // programs and not a blank set.
        library.getProgram(7).setProgramName("Seventh");
    }

    void TearDown() override
    {
        // The manager is deleted only if some test created it, and before the main window fixture
        // tears down.
        if (auto* manager = ui::PresetWindowManager::getInstanceWithoutCreating())
            delete manager;
        MainWindowFixture::TearDown();
    }

    TempFolder folder;
};

TEST_F(PresetCommandProcessorTest, OkWritesAllProgramsWithTheInformationAndTheBranchOffersItsCount)
{
    DialogDriver driver(
        [](Dialog& dialog, juce::DialogWindow&)
        {
            dialog.getEditor(Dialog::dataIdField).setText("My Set");
            // The surrounding spaces are kept: the check below expects the name exactly as typed.
            dialog.getEditor(Dialog::nameField).setText(" Shown Name ");
            dialog.getEditor(Dialog::authorField).setText("Me");
            dialog.getEditor(Dialog::dateField).setText("20261213");
            dialog.getEditor(Dialog::copyrightField).setText("(c) me");
            dialog.getVersionSlider().setValue(3.0);
            // 64 lies inside the slider's range of 1 to 200; the imported branch below must hold
            // exactly 64 items.
            dialog.getProgramCountSlider().setValue(64.0);
            dialog.getOkButton().triggerClick();
        });
    const auto path = folder.file("made.slvrpreset");
    // Returns only after the driver has clicked OK and the dialog has closed, so the file can be
    // read at once.
    ASSERT_TRUE(PresetCommandProcessor::makePresetFileAt(path));
    EXPECT_TRUE(driver.sawModalFlag);
    // The modal flag must be lowered again once the dialog is gone.
    EXPECT_FALSE(ui::ModalDialogState::getInstance()->isModalDialogShowing());

    auto made = std::make_unique<data::PresetData>();
    ASSERT_EQ(file::ReadErrorNoError, file::PresetFileReader(made.get()).read(path));
    const auto& information = made->getPresetInformation();
    EXPECT_EQ("My Set", information.getDataID());
    EXPECT_EQ(" Shown Name ", information.getName());
    EXPECT_EQ("Me", information.getAuthor());
    EXPECT_EQ("20261213", information.getDate());
    EXPECT_EQ("(c) me", information.getCopyright());
    EXPECT_EQ(3, information.getVersion());
    EXPECT_EQ(64, information.getNumOfProg());
    EXPECT_EQ("Seventh", made->getProgram(7).getProgramName().trim());

    // Importing the written file adds it to the preset list as a new branch.
    ASSERT_EQ(file::ReadErrorNoError, application::FileAccessProcessor().importPresetFile(path));
    PresetCommandProcessor::openPresetWindow();
    auto* list = ui::PresetWindowManager::getInstance()->getPresetWindow()->getPresetList();
    // The imported preset is the root's last branch, with one item per program from the
    // information's count.
    const auto last = list->getRootItem()->getNumSubItems() - 1;
    EXPECT_EQ(64, list->getRootItem()->getSubItem(last)->getNumSubItems());
}

TEST_F(PresetCommandProcessorTest, CancelEscapeAndTheCloseButtonWriteNothing)
{
    // Four ways to end the dialog without OK: Cancel, Escape on the window, Escape while a text
    // box has focus, and the window's close button.
    const std::function<void(Dialog&, juce::DialogWindow&)> endings[] = {
        [](Dialog& dialog, juce::DialogWindow&) { dialog.getCancelButton().triggerClick(); },
        [](Dialog& dialog, juce::DialogWindow& window)
        {
            // Text typed before Escape must still not reach any file.
            dialog.getEditor(Dialog::dataIdField).setText("Typed");
            window.getPeer()->handleKeyPress(juce::KeyPress(juce::KeyPress::escapeKey));
        },
        [](Dialog& dialog, juce::DialogWindow& window)
        {
            auto& editor = dialog.getEditor(Dialog::nameField);
            editor.setText("Typed");
            editor.grabKeyboardFocus();
            EXPECT_TRUE(editor.hasKeyboardFocus(false));
            window.getPeer()->handleKeyPress(juce::KeyPress(juce::KeyPress::escapeKey));
            EXPECT_FALSE(window.isVisible()) << "Escape in a text box left the dialog open";
            // If Escape failed to close it, Cancel still ends the modal loop so makePresetFileAt
            // returns and the loop goes on.
            if (window.isVisible())
                dialog.getCancelButton().triggerClick();
        },
        [](Dialog&, juce::DialogWindow& window) { window.closeButtonPressed(); },
    };
    for (size_t i = 0; i < std::size(endings); ++i)
    {
        // A new driver each round, since each one stops after acting once.
        DialogDriver driver(endings[i]);
        // The same path each round; no ending may create it.
        const auto path = folder.file("never.slvrpreset");
        EXPECT_FALSE(PresetCommandProcessor::makePresetFileAt(path)) << i;
        EXPECT_FALSE(path.exists()) << i;
    }
}

TEST_F(PresetCommandProcessorTest, OpeningTheWindowAgainBringsTheSameOneToTheFront)
{
    // Cleared first, so the check below shows that opening the window turns the preference on.
    base::PreferencesData::getInstance()->setBool("ShowPresetWindow", false);
    PresetCommandProcessor::openPresetWindow();
    auto* window = ui::PresetWindowManager::getInstance()->getPresetWindow();
    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(base::PreferencesData::getInstance()->getBool("ShowPresetWindow", false));
    PresetCommandProcessor::openPresetWindow();
    // A second open must give the same window rather than a new one.
    EXPECT_EQ(window, ui::PresetWindowManager::getInstance()->getPresetWindow());
}

TEST(PresetInformationEditComponent, LayoutAndStartingValues)
{
    // Gives the dialog an application folder of its own.
    test_support::TemporaryApplicationFolder temporary;
    Dialog dialog;
    EXPECT_EQ(juce::Rectangle<int>(0, 0, 480, 380), dialog.getLocalBounds());
    for (int field = 0; field < Dialog::numFields; ++field)
    {
        auto& editor = dialog.getEditor(static_cast<Dialog::Field>(field));
        // Fields stack 40 pixels apart from y 24, so field 2 sits at y 104.
        EXPECT_EQ(juce::Rectangle<int>(152, 24 + 40 * field, 288, 24), editor.getBounds()) << field;
        EXPECT_TRUE(editor.isEmpty());
        EXPECT_FALSE(editor.isMultiLine());
    }
    // Both sliders step by whole numbers from 1 and start at 1.
    for (auto* slider : {&dialog.getVersionSlider(), &dialog.getProgramCountSlider()})
    {
        EXPECT_EQ(juce::Slider::IncDecButtons, slider->getSliderStyle());
        EXPECT_EQ(1.0, slider->getValue());
        EXPECT_EQ(1.0, slider->getMinimum());
        EXPECT_EQ(1.0, slider->getInterval());
    }
    EXPECT_EQ(1000.0, dialog.getVersionSlider().getMaximum());
    EXPECT_EQ(200.0, dialog.getProgramCountSlider().getMaximum());
    EXPECT_EQ(juce::Rectangle<int>(152, 224, 150, 24), dialog.getVersionSlider().getBounds());
    EXPECT_EQ(juce::Rectangle<int>(152, 264, 150, 24), dialog.getProgramCountSlider().getBounds());
    EXPECT_EQ(juce::Rectangle<int>(272, 320, 78, 24), dialog.getOkButton().getBounds());
    EXPECT_EQ(juce::Rectangle<int>(360, 320, 78, 24), dialog.getCancelButton().getBounds());
    EXPECT_EQ("OK", dialog.getOkButton().getButtonText());
    EXPECT_EQ("Cancel", dialog.getCancelButton().getButtonText());
    // Nothing counts as confirmed until OK is pressed.
    EXPECT_FALSE(dialog.isConfirmed());
}

TEST(PresetInformationEditComponent, OkIsOfferedOnlyForADataIDThePresetFolderCanImport)
{
    test_support::TemporaryApplicationFolder temporary;
    // OK starts disabled, since the Data ID starts empty.
    EXPECT_FALSE(Dialog().getOkButton().isEnabled());
    // A usable Data ID is non-empty, has no slash and fits 235 bytes: 235 ASCII letters pass, 236
    // fail, and 82 three-byte characters make 246 bytes and fail, though there are far fewer than
    // 235 of them.
    const struct
    {
        juce::String dataID;
        bool usable;
    } cases[] = {
        {"My Set", true},
        {"", false},
        {"a/b", false},
        {juce::String::repeatedString("a", 235), true},
        {juce::String::repeatedString("a", 236), false},
        // Three bytes each in UTF-8.
        {juce::String::repeatedString(juce::String::fromUTF8("\xe9\x9f\xb3"), 82), false},
    };
    for (const auto& c : cases)
    {
        Dialog dialog;
        dialog.getEditor(Dialog::dataIdField).setText(c.dataID);
        // Pumping lets the editor's change reach the OK button's enabled state before it is read.
        test_support::pumpMessages();
        EXPECT_EQ(c.usable, dialog.getOkButton().isEnabled()) << c.dataID;
        // buttonClicked is called directly, past the button's enabled state, so a disabled OK must
        // still not confirm.
        dialog.buttonClicked(&dialog.getOkButton());
        EXPECT_EQ(c.usable, dialog.isConfirmed()) << c.dataID;
    }
}

} // namespace
