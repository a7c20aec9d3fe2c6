/*
 * Tests the application's menu commands: the enabling rules on their own, the command texts and
 * shortcuts given by the command target, undo and redo of Clear, the menu layout with and without
 * marker files, and the Open Recent submenu. ApplicationMenuCommands::isEnabledByRule is checked
 * on hand-built State values. The fixture's tests go through the ApplicationMenuManager singleton
 * and its command manager, with a temporary application folder. Menus are compared as lists of
 * item IDs, where 0 is a separator and openRecent is a submenu.
 */
#include "application/ApplicationMenuManager.h"
#include "application/FileAccessProcessor.h"
#include "application/RecentLibraries.h"
#include "application/ScopedLocaleEnvironment.h"
#include "application/TemporaryApplicationFolder.h"
#include "data/DataCenter.h"
#include "data/SelectedProgramStatus.h"
#include "editing/ApplicationUndoManager.h"
#include "editing/LastSavedFileStatus.h"
#include "file/TempFolder.h"
#include "ui/ModalDialogState.h"
#include "ui/SelectedTabStatus.h"

#include <gtest/gtest.h>

using application::ApplicationMenuCommands;
using application::ApplicationMenuManager;
namespace commands = ui;

namespace
{

// Each State starts from its defaults and only the fields set here differ. With two programs
// selected, the commands that work on a single program are off, while Clear, program transfer, New
// and library receive stay on.
TEST(ApplicationMenuCommands, EnablingRules)
{
    using State = ApplicationMenuCommands::State;
    const auto enabled = [](int command, State state)
    { return ApplicationMenuCommands::isEnabledByRule(command, state); };

    State two;
    two.numSelectedPrograms = 2;
    for (const auto command :
         {commands::editCut, commands::editCopy, commands::editPaste, commands::fileLoadProgram,
          commands::fileSaveProgram, commands::editProgramTuning})
        EXPECT_FALSE(enabled(command, two)) << command;
    for (const auto command : {commands::editClear, commands::midiReceiveProgram, commands::midiWriteProgram,
                               commands::fileNew, commands::midiReceiveLibrary})
        EXPECT_TRUE(enabled(command, two)) << command;

    // On tab 1 the clipboard commands and Clear are off even with one program selected, but
    // Program Tuning is on.
    State oneOnTuningPage;
    oneOnTuningPage.numSelectedPrograms = 1;
    oneOnTuningPage.selectedTab = 1;
    for (const auto command :
         {commands::editCut, commands::editCopy, commands::editPaste, commands::editClear})
        EXPECT_FALSE(enabled(command, oneOnTuningPage)) << command;
    EXPECT_TRUE(enabled(commands::editProgramTuning, oneOnTuningPage));

    // With nothing selected and no history, Clear, program receive, Undo and Redo are off; setting
    // canUndo alone turns Undo back on.
    State none;
    none.numSelectedPrograms = 0;
    for (const auto command :
         {commands::editClear, commands::midiReceiveProgram, commands::editUndo, commands::editRedo})
        EXPECT_FALSE(enabled(command, none)) << command;
    none.canUndo = true;
    EXPECT_TRUE(enabled(commands::editUndo, none));

    // A modal dialog overrides every other field: every ID from firstCommand to lastCommand is
    // expected off, even though undo and redo are available and two programs are selected.
    State modal = two;
    modal.canUndo = modal.canRedo = true;
    modal.modalDialogShowing = true;
    for (int command = commands::firstCommand; command <= commands::lastCommand; ++command)
        EXPECT_FALSE(enabled(command, modal)) << command;
}

class ApplicationMenuManagerTest : public ::testing::Test
{
protected:
    // Asks the live command target, so the result reflects the current state of the singletons,
    // including any modal guard that is held.
    juce::ApplicationCommandInfo info(int command)
    {
        juce::ApplicationCommandInfo result(command);
        ApplicationMenuManager::getInstance()->getCommandTarget()->getCommandInfo(command, result);
        return result;
    }

    // Stands for the Open Recent submenu in a list of menu items.
    static constexpr int openRecent = -1;

    // Calls getMenuForIndex with an empty menu name; the index follows the bar's order, which the
    // test below checks as File, Edit, MIDI, Option. Example: a File menu that begins New, Open,
    // Open Recent, Save yields {fileNew, fileOpen, openRecent, fileSave}.
    static juce::Array<int> menuItems(int index)
    {
        const auto menu = ApplicationMenuManager::getInstance()->getMenuForIndex(index, {});
        juce::Array<int> items;
        for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
            items.add(it.getItem().isSeparator          ? 0
                      : it.getItem().subMenu != nullptr ? openRecent
                                                        : it.getItem().itemID);
        return items;
    }

    // Its folder() is where MenusWithAndWithoutTheMarkerFiles creates the marker files.
    test_support::TemporaryApplicationFolder temporary;
};

TEST_F(ApplicationMenuManagerTest, TextsShortcutsAndEnablingRules)
{
    // Sets an English locale so that the texts checked below are the English ones.
    test_support::ScopedLocaleEnvironment locale;
    locale.set("en_US.UTF-8");
    EXPECT_EQ("Receive Library Data", info(commands::midiReceiveLibrary).shortName);
    EXPECT_EQ("MIDI", info(commands::midiReceiveLibrary).categoryName);
    EXPECT_EQ("Open Debug Window", info(commands::optionDebugWindow).shortName);
    EXPECT_EQ(juce::KeyPress(',', juce::ModifierKeys::commandModifier, 0),
              info(commands::optionPreferences).defaultKeypresses[0]);
    EXPECT_EQ(juce::KeyPress('z', juce::ModifierKeys::commandModifier | juce::ModifierKeys::shiftModifier, 0),
              info(commands::editRedo).defaultKeypresses[0]);
    EXPECT_TRUE(info(commands::fileNew).defaultKeypresses.size() == 1);
    EXPECT_TRUE(info(commands::fileLoadProgram).defaultKeypresses.isEmpty());

    // A command counts as active when the isDisabled flag is clear in the info from
    // getCommandInfo.
    const auto active = [&](int command)
    { return (info(command).flags & juce::ApplicationCommandInfo::isDisabled) == 0; };
    for (const auto command :
         {commands::fileExit, commands::optionPreferences, commands::optionAbout, commands::optionDebugWindow,
          commands::editClear, commands::editProgramTuning, commands::optionOpenPresetWindow,
          commands::editCut, commands::fileNew, commands::fileSavePreset, commands::midiReceiveLibrary,
          commands::midiTransCurrentTuning, commands::fileImportTuningWindow, commands::fileTuningTemplate})
        EXPECT_TRUE(active(command)) << command;
    // Undo is off because nothing has been done yet in this test.
    for (const auto command : {commands::editUndo})
        EXPECT_FALSE(active(command)) << command;

    {
        // While the guard marks a modal dialog as open, About reports disabled, yet perform on
        // Clear still returns true; the check after the block shows that this call left nothing to
        // undo.
        const ui::ModalDialogState::ScopedGuard guard;
        EXPECT_FALSE(active(commands::optionAbout));
        juce::ApplicationCommandTarget::InvocationInfo invocation(commands::editClear);
        EXPECT_TRUE(ApplicationMenuManager::getInstance()->getCommandTarget()->perform(invocation));
    }
    EXPECT_FALSE(editing::ApplicationUndoManager::getInstance()->canUndo());
}

TEST_F(ApplicationMenuManagerTest, ClearIsOneUndoStepAndUndoRedoFollow)
{
    auto& library = data::DataCenter::getInstance()->getLibraryData();
    library.getProgram(3).setProgramName("Keep Me");
    library.getProgram(5).setProgramName("Me Too");
    data::SelectedProgramStatus::getInstance()->setSelectedPrograms({3, 5});
    auto& manager = ApplicationMenuManager::getInstance()->getCommandManager();

    // The false argument makes invokeDirectly run the command synchronously. The two selected
    // programs are cleared together as one undo step: one Undo restores both names and a second
    // Undo fails.
    ASSERT_TRUE(manager.invokeDirectly(commands::editClear, false));
    EXPECT_NE("Keep Me", library.getProgram(3).getProgramName().trim());
    EXPECT_NE("Me Too", library.getProgram(5).getProgramName().trim());

    ASSERT_TRUE(manager.invokeDirectly(commands::editUndo, false));
    EXPECT_EQ("Keep Me", library.getProgram(3).getProgramName().trim());
    EXPECT_EQ("Me Too", library.getProgram(5).getProgramName().trim());
    EXPECT_FALSE(manager.invokeDirectly(commands::editUndo, false));
    ASSERT_TRUE(manager.invokeDirectly(commands::editRedo, false));
    EXPECT_NE("Keep Me", library.getProgram(3).getProgramName().trim());

    // On tab 1 the rules disable Clear, so perform returns false.
    ui::SelectedTabStatus::getInstance()->setSelectedTab(1, "MICROTUNING");
    juce::ApplicationCommandTarget::InvocationInfo invocation(commands::editClear);
    EXPECT_FALSE(ApplicationMenuManager::getInstance()->getCommandTarget()->perform(invocation));
}

TEST_F(ApplicationMenuManagerTest, MenusWithAndWithoutTheMarkerFiles)
{
    using namespace commands;
    EXPECT_EQ(4, ApplicationMenuManager::getInstance()->getMenuBarNames().size());
    const juce::Array<int> file{fileNew,
                                fileOpen,
                                openRecent,
                                fileSave,
                                fileSaveAs,
                                0,
                                fileLoadProgram,
                                fileSaveProgram,
                                0,
                                fileLoadTuning,
                                fileSaveTuning,
                                0,
                                fileImportTuningWindow,
                                fileExportTuning,
                                0,
                                fileImportSysEx,
                                fileExportSysEx,
                                0,
                                fileImportPresetFile,
                                0,
                                fileExit};
    EXPECT_EQ(file, menuItems(0));
    EXPECT_EQ((juce::Array<int>{editUndo, editRedo, 0, editCut, editCopy, editPaste, editClear}),
              menuItems(1));
    EXPECT_EQ((juce::Array<int>{midiReceiveLibrary, midiWriteLibrary, midiWriteChanges, midiCompare, 0,
                                midiReceiveProgram, midiWriteProgram}),
              menuItems(2));
    const juce::Array<int> option{
        optionOpenPresetWindow, optionOpenHistoryWindow, 0, optionPreferences, 0, optionAbout, 0,
        optionDeletePresetFile};
    EXPECT_EQ(option, menuItems(3));

    // Resetting the singletons makes the manager build its menus again after the marker files
    // exist; the files are created only inside the temporary folder.
    test_support::resetSingletons();
    ASSERT_TRUE(temporary.folder().getChildFile("DeveloperMode_58147.txt").create().wasOk());
    ASSERT_TRUE(temporary.folder().getChildFile("DebugMode.txt").create().wasOk());
    auto withDeveloper = file;
    // At index 19 a separator and Save Preset go in after Import Preset File, so the menu ends
    // with Import Preset File, separator, Save Preset, separator, Exit.
    withDeveloper.insertArray(19, juce::Array<int>{0, fileSavePreset}.begin(), 2);
    EXPECT_EQ(withDeveloper, menuItems(0));
    auto withDebug = option;
    // The debug marker adds a separator and Debug Window at the end of the Option menu.
    withDebug.addArray(juce::Array<int>{0, optionDebugWindow});
    EXPECT_EQ(withDebug, menuItems(3));
}

TEST_F(ApplicationMenuManagerTest, OpenRecentListsTheLastTenLibrariesAndOpensOne)
{
    // Storing twelve libraries puts each on the recent list, with lib11 stored last. Deleting
    // lib10 afterwards keeps its entry in the list but disabled.
    const TempFolder folder;
    for (int i = 0; i < 12; ++i)
    {
        const auto file = folder.file("lib" + juce::String(i) + ".slvrlib");
        ASSERT_EQ(0, application::FileAccessProcessor().storeLibrary(file));
    }
    ASSERT_TRUE(folder.file("lib10.slvrlib").deleteFile());

    const auto menu = ApplicationMenuManager::getInstance()->getMenuForIndex(0, {});
    const juce::PopupMenu* recent = nullptr;
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
        if (it.getItem().subMenu != nullptr)
        {
            EXPECT_EQ("Open Recent", it.getItem().text);
            recent = it.getItem().subMenu.get();
        }
    ASSERT_NE(nullptr, recent);
    juce::StringArray names;
    juce::Array<bool> enabled;
    // The item texts hold paths and only their file names are compared. The submenu shows the ten
    // newest entries, newest first, so lib0 and lib1 have dropped off.
    for (juce::PopupMenu::MenuItemIterator it(*recent); it.next();)
    {
        names.add(juce::File(it.getItem().text).getFileName());
        enabled.add(it.getItem().isEnabled);
    }
    EXPECT_EQ("lib11.slvrlib lib10.slvrlib lib9.slvrlib lib8.slvrlib lib7.slvrlib lib6.slvrlib lib5.slvrlib "
              "lib4.slvrlib lib3.slvrlib lib2.slvrlib",
              names.joinIntoString(" "));
    EXPECT_TRUE(enabled[0]);
    EXPECT_FALSE(enabled[1]);

    editing::LastSavedFileStatus::getInstance()->setPath({});
    // Item firstRecentLibraryItem + 2 is the third entry, lib9. The saved path was cleared first,
    // so the check shows that choosing the item opened lib9 and moved it to the front of
    // RecentLibraries.
    ApplicationMenuManager::getInstance()->menuItemSelected(
        ApplicationMenuManager::firstRecentLibraryItem + 2, 0);
    EXPECT_EQ(folder.file("lib9.slvrlib").getFullPathName(),
              editing::LastSavedFileStatus::getInstance()->getPath());
    EXPECT_EQ(folder.file("lib9.slvrlib"), application::RecentLibraries::get()[0]);
}

} // namespace
