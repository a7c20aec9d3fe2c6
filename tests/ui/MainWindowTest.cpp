/*
 * Tests the main window and its parts through the real singletons. It covers the centred padding
 * of the header display's lines, where each child sits and what it shows, a keyboard shortcut sent
 * through the window's peer reaching the undo command, the title and display following their
 * models, and a colour-scheme change asked for from a worker thread. Each window test opens the
 * window through openWindow and leaves tear-down to the fixture. Models are changed directly, and
 * pumpUntil runs the message loop until the window has caught up.
 */
#include "application/ApplicationMenuManager.h"
#include "application/MainWindowFixture.h"
#include "application/ScopedLocaleEnvironment.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/SelectedProgramStatus.h"
#include "editing/ApplicationUndoManager.h"
#include "editing/DataEditStatus.h"
#include "editing/LastSavedFileStatus.h"
#include "midi/device/ColourSchemeHook.h"
#include "midi/device/MidiDeviceManager.h"
#include "ui/MainComponent.h"
#include "ui/MainWindowManager.h"
#include "ui/ProgramPaneComponent.h"
#include "ui/SelectedTabStatus.h"
#include "ui/TooltipWindowManager.h"

#include <gtest/gtest.h>

using ui::MainWindowManager;
using ui::ProgramNameDisplayComponent;

namespace
{

TEST(ProgramNameDisplay, LinesArePaddedToSitCentredInSixteenCharacters)
{
    // Worked cases: 8 characters get (16 - 8) / 2 = 4 leading spaces, and 9 get 3 because the half
    // rounds down. No trailing spaces are added. A line of 16 or more characters is left as it is,
    // and an empty one becomes 8 spaces.
    EXPECT_EQ("    Prog 007", ProgramNameDisplayComponent::pad("Prog 007"));
    EXPECT_EQ("   Bass Lead", ProgramNameDisplayComponent::pad("Bass Lead"));
    EXPECT_EQ("----------------", ProgramNameDisplayComponent::pad("----------------"));
    EXPECT_EQ("Seventeen chars!!", ProgramNameDisplayComponent::pad("Seventeen chars!!"));
    EXPECT_EQ("        ", ProgramNameDisplayComponent::pad(""));
}

class MainWindowTest : public test_support::MainWindowFixture
{
protected:
    ui::MainAppWindow& openWindow()
    {
        // Makes the menu manager exist before the window is created. Its command manager is the
        // one the shortcut test invokes.
        application::ApplicationMenuManager::getInstance();
        MainWindowManager::getInstance()->createMainWindow();
        return *MainWindowManager::getInstance()->getMainWindow();
    }
};

TEST_F(MainWindowTest, EveryChildSitsAtItsPlace)
{
    auto& window = openWindow();
    auto* main = window.getMainComponent();
    ASSERT_NE(nullptr, main);
    // Only the size is compared, since the main component's position inside the window is not
    // fixed here.
    EXPECT_EQ(juce::Rectangle<int>(0, 0, 840, 520), main->getBounds().withPosition(0, 0));
    EXPECT_NE(nullptr, window.getMenuBarComponent());
    EXPECT_EQ(20, window.getMenuBarComponent()->getHeight());
    EXPECT_NE(nullptr, ui::TooltipWindowManager::getInstance()->getTooltipWindow());

    auto& header = main->getHeader();
    EXPECT_EQ(juce::Rectangle<int>(0, 0, 840, 70), header.getBounds());
    EXPECT_EQ(juce::Rectangle<int>(304, 14, 204, 40), header.getDisplay().getBounds());
    const juce::Rectangle<int> buttons[] = {
        {566, 7, 80, 24}, {658, 7, 80, 24}, {566, 37, 80, 24}, {658, 37, 80, 24}};
    const juce::String texts[] = {"Write PROG", "Write ALL", "Receive PROG", "Receive ALL"};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(buttons[i], header.getButton(i).getBounds());
        EXPECT_EQ(texts[i], header.getButton(i).getButtonText());
        // One program is selected at the start, so all four commands are enabled.
        EXPECT_TRUE(header.getButton(i).isEnabled());
    }

    auto& tabs = main->getTabs();
    EXPECT_EQ(juce::Rectangle<int>(0, 70, 840, 520), tabs.getBounds());
    EXPECT_EQ(30, tabs.getTabBarDepth());
    EXPECT_EQ((juce::StringArray{"PROGRAM", "MICROTUNING"}), tabs.getTabNames());
    EXPECT_EQ(0, tabs.getCurrentTabIndex());

    auto* pane = main->getProgramPane();
    ASSERT_NE(nullptr, pane);
    const auto h = pane->getHeight();
    // The program pane splits at a fixed 188 pixels from the bottom. For example, a 450-pixel pane
    // gives a left pane 262 high at the top and a right pane 188 high at y 262.
    EXPECT_EQ(juce::Rectangle<int>(0, 0, pane->getWidth(), h - 188), pane->getLeftPane().getBounds());
    EXPECT_EQ(juce::Rectangle<int>(0, h - 188, pane->getWidth(), 188), pane->getRightPane().getBounds());
    EXPECT_EQ(pane->getRightPane().getLocalBounds(), pane->getRightPane().getViewport().getBounds());

    // The tab change reaches SelectedTabStatus only once the message loop runs, hence the wait.
    tabs.setCurrentTabIndex(1);
    EXPECT_TRUE(test_support::pumpUntil(
        [] { return ui::SelectedTabStatus::getInstance()->getSelectedTabIndex() == 1; }));
    EXPECT_EQ("MICROTUNING", ui::SelectedTabStatus::getInstance()->getSelectedTabName());
}

TEST_F(MainWindowTest, AKeyboardShortcutReachesItsCommand)
{
    auto& window = openWindow();
    auto& manager = application::ApplicationMenuManager::getInstance()->getCommandManager();
    // Clearing through the command manager leaves exactly one undoable step for the shortcut to
    // undo.
    ASSERT_TRUE(manager.invokeDirectly(ui::editClear, false));
    auto* undoManager = editing::ApplicationUndoManager::getInstance();
    ASSERT_TRUE(undoManager->canUndo());

    // The window must be in front and have a peer for the key press to reach the command manager's
    // key mappings.
    window.toFront(true);
    ASSERT_NE(nullptr, window.getPeer());
    window.getPeer()->handleKeyPress(juce::KeyPress('z', juce::ModifierKeys::commandModifier, 0));
    // Success means the one step was undone: redo becomes possible and nothing is left to undo.
    EXPECT_TRUE(test_support::pumpUntil([&] { return undoManager->canRedo(); }));
    EXPECT_FALSE(undoManager->canUndo());
}

TEST_F(MainWindowTest, TitleAndDisplayFollowTheirModels)
{
    test_support::ScopedLocaleEnvironment locale;
    locale.set("en_US.UTF-8");
    auto& window = openWindow();
    // With no saved path the title ends in "Untitled". After a path is set it shows the file name,
    // and an edit appends "*".
    EXPECT_EQ("selvarine Sound Librarian - Untitled", window.getName());
    editing::LastSavedFileStatus::getInstance()->setPath("/data/My.slvrlib");
    editing::DataEditStatus::getInstance()->setEdited(true);
    EXPECT_TRUE(test_support::pumpUntil(
        [&] { return window.getName() == "selvarine Sound Librarian - My.slvrlib*"; }));

    auto& library = data::DataCenter::getInstance()->getLibraryData();
    // The name is stored with surrounding spaces but shown trimmed and then padded. Library index
    // 6 is shown one-based as "Prog 007".
    library.getProgram(6).setProgramName("  Bass Lead  ");
    data::CurrentProgramData::getInstance()->setLibraryProgram(6);
    const auto& display = window.getMainComponent()->getHeader().getDisplay();
    EXPECT_TRUE(test_support::pumpUntil([&] { return display.getFirstLine() == "    Prog 007"; }));
    EXPECT_EQ("   Bass Lead", display.getSecondLine());

    // With no current program, both lines show dashes.
    data::CurrentProgramData::getInstance()->clear();
    EXPECT_TRUE(test_support::pumpUntil([&] { return display.getFirstLine() == "    Prog ---"; }));
    EXPECT_EQ("----------------", display.getSecondLine());
    // Before the locale's end deletes the singletons under it.
    MainWindowManager::getInstance()->deleteMainWindow();
}

TEST_F(MainWindowTest, AnInquiryAnswerFromAWorkerTurnsTheSchemeDark)
{
    openWindow();
    auto& lookAndFeel = MainWindowManager::getInstance()->getLookAndFeel();
    // Member codes are not known yet, so the popup background still has the starting scheme's
    // colour.
    ASSERT_EQ(juce::Colour(0x99999999), lookAndFeel.findColour(juce::PopupMenu::backgroundColourId));

    struct Worker : juce::Thread
    {
        Worker() : juce::Thread("InquiryWorker") {}
        void run() override
        {
            midi::MidiDeviceManager::getInstance()->setMemberCode(8);
            // Called off the message thread, so the loop below must keep pumping until the worker
            // ends before the colour is checked.
            midi::ColourSchemeHook::notifyMemberCodeKnown();
        }
    } worker;
    worker.startThread();
    EXPECT_TRUE(test_support::pumpUntil([&] { return !worker.isThreadRunning(); }));
    EXPECT_EQ(juce::Colour(0xff333333), lookAndFeel.findColour(juce::PopupMenu::backgroundColourId));

    // A worker told to stop does not wait for the message thread.
    struct StoppedWorker : juce::Thread
    {
        StoppedWorker() : juce::Thread("StoppedWorker") {}
        void run() override
        {
            signalThreadShouldExit();
            midi::MidiDeviceManager::getInstance()->setMemberCode(0);
            midi::ColourSchemeHook::notifyMemberCodeKnown();
        }
    } stopped;
    stopped.startThread();
    // No pumping happens here, so an exit within 2000 ms shows the call returned without the
    // message thread.
    EXPECT_TRUE(stopped.waitForThreadToExit(2000));
    EXPECT_EQ(juce::Colour(0xff333333), lookAndFeel.findColour(juce::PopupMenu::backgroundColourId));
}

} // namespace
