/*
 * Tests CommandLineProcessor on files in a temporary working folder: which argument it opens, when
 * it marks the ApplicationStartupProcess as opened from a file, how it imports a preset file, how
 * it guards unsaved edits through FileCommandDialogs, and how it reports read errors and waits
 * while a modal dialog is open. FakeDialogs installs itself as the dialog implementation for its
 * lifetime, counting discard questions and recording alert codes. The fixture writes one distinct
 * library under several names, plus one program file and one preset file, and makes that folder
 * the working directory so that relative names resolve there.
 */
#include "application/CommandLineProcessor.h"
#include "TemporaryApplicationFolder.h"
#include "TestSupport.h"
#include "application/ApplicationStartupProcess.h"
#include "application/CommandLineArguments.h"
#include "application/FileCommandDialogs.h"
#include "data/DataCenter.h"
#include "data/SelectedProgramStatus.h"
#include "editing/ApplicationUndoManager.h"
#include "editing/DataEditStatus.h"
#include "editing/LastSavedFileStatus.h"
#include "file/DataFileTestSupport.h"
#include "file/FileErrorCodes.h"
#include "file/LibraryFileWriter.h"
#include "file/PresetFileManager.h"
#include "file/PresetFileWriter.h"
#include "file/ProgramFileWriter.h"
#include "ui/ModalDialogState.h"

#include <gtest/gtest.h>

using application::CommandLineProcessor;
using namespace file;

namespace
{

// It is installed by its constructor and removed by its destructor, so only tests that create one
// get its answers. Answer 0 lets the library go and 1 keeps the edits, as the unsaved-changes test
// shows.
struct FakeDialogs : application::FileCommandDialogs
{
    FakeDialogs() { install(this); }
    ~FakeDialogs() override { uninstall(this); }
    int checkDiscard() override
    {
        ++questions;
        return answer;
    }
    void showReadErrorAlert(int code) override { alerts.push_back(code); }

    int answer = 0;
    int questions = 0;
    std::vector<int> alerts;
};

class CommandLineProcessorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto distinct = data_file_test_support::makeDistinctLibrary();
        ASSERT_EQ(base::WriteErrorNoError,
                  LibraryFileWriter(distinct.get()).write(folder.file("lib.slvrlib")));
        ASSERT_EQ(base::WriteErrorNoError,
                  LibraryFileWriter(distinct.get()).write(folder.file("LIB.SLVRLIB")));
        ASSERT_EQ(base::WriteErrorNoError,
                  LibraryFileWriter(distinct.get()).write(folder.file("my lib.slvrlib")));
        ASSERT_EQ(base::WriteErrorNoError,
                  LibraryFileWriter(distinct.get()).write(libraryPath("~lib.slvrlib")));
        ASSERT_EQ(base::WriteErrorNoError,
                  ProgramFileWriter(&distinct->getProgram(9)).write(folder.file("one.slvrprog")));
        auto preset = std::make_unique<data::PresetData>();
        preset->getPresetInformation().setDataID("From Command Line");
        ASSERT_EQ(base::WriteErrorNoError, PresetFileWriter(preset.get()).write(folder.file("p.slvrpreset")));
        // The previous directory is restored in TearDown so that later tests don't resolve paths
        // against this temporary folder.
        previousWorkingFolder = juce::File::getCurrentWorkingDirectory();
        folder.get().setAsCurrentWorkingDirectory();
    }
    void TearDown() override { previousWorkingFolder.setAsCurrentWorkingDirectory(); }

    juce::String openedLibrary() { return editing::LastSavedFileStatus::getInstance()->getPath(); }
    // Not folder.file(): juce::File::getChildFile reads "~lib.slvrlib" as a path of its own.
    juce::String libraryPath(const char* name) { return folder.get().getFullPathName() + "/" + name; }
    juce::String undoDescription()
    {
        return editing::ApplicationUndoManager::getInstance()->getUndoDescription();
    }

    test_support::TemporaryApplicationFolder home;
    TempFolder folder;
    juce::File previousWorkingFolder;
};

TEST_F(CommandLineProcessorTest, SplitsAtSpacesOutsideQuotes)
{
    struct Case
    {
        const char* line;
        juce::StringArray arguments;
    };
    const Case cases[] = {
        {"a b", {"a", "b"}},
        {"\"my lib.slvrlib\" b", {"my lib.slvrlib", "b"}},
        {"x\"y z\"w", {"xy zw"}},
        {"a  b", {"a", "", "b"}},
        {"a ", {"a"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.arguments.joinIntoString("|"),
                  application::CommandLineArguments::split(c.line).joinIntoString("|"))
            << c.line;
}

TEST_F(CommandLineProcessorTest, OpensTheFirstLibraryOrProgramFileAndMarksTheStart)
{
    struct Case
    {
        const char* line;
        const char* opened; // the library file opened, or empty
        bool programLoaded;
        bool marked;
    };
    // An argument that follows "-NS x" opens, but "-NS lib.slvrlib" opens nothing. The extension
    // match ignores case. A -psn_ argument and a non-library file are skipped until lib.slvrlib. A
    // program file is loaded and the later library is not opened. A preset file marks nothing and
    // opens no library.
    const Case cases[] = {
        {"-NS x lib.slvrlib", "lib.slvrlib", false, true},
        {"-NS lib.slvrlib", "", false, false},
        {"LIB.SLVRLIB", "LIB.SLVRLIB", false, true},
        {"-psn_0 notes.txt lib.slvrlib", "lib.slvrlib", false, true},
        {"\"my lib.slvrlib\"", "my lib.slvrlib", false, true},
        {"~lib.slvrlib", "~lib.slvrlib", false, true},
        {"one.slvrprog lib.slvrlib", "", true, true},
        {"p.slvrpreset lib.slvrlib", "", false, false},
    };
    for (const auto& c : cases)
    {
        // Each case gets its own home folder and its own startup object.
        const test_support::TemporaryApplicationFolder freshHome;
        application::ApplicationStartupProcess startup;

        CommandLineProcessor(startup).process(c.line);

        // An empty expected name means that no library was opened, so the last saved path must be
        // empty.
        EXPECT_EQ(*c.opened == 0 ? juce::String() : libraryPath(c.opened), openedLibrary()) << c.line;
        // A loaded program shows up as the undo description LoadProgram.
        EXPECT_EQ(c.programLoaded, undoDescription() == "LoadProgram") << c.line;
        EXPECT_EQ(c.marked, startup.isCommandLineFileOpened()) << c.line;
    }
}

TEST_F(CommandLineProcessorTest, APresetFileIsImportedWithoutMarkingTheStart)
{
    application::ApplicationStartupProcess startup;
    // The preset must appear in PresetFileManager and be the only preset in DataCenter's preset
    // library.
    CommandLineProcessor(startup).process(libraryPath("p.slvrpreset").quoted());

    EXPECT_TRUE(PresetFileManager::getInstance()->containsDataID("From Command Line"));
    EXPECT_EQ(1, data::DataCenter::getInstance()->getPresetLibrary().getNumPresets());
    EXPECT_FALSE(startup.isCommandLineFileOpened());
}

TEST_F(CommandLineProcessorTest, UnsavedChangesAreKeptUnlessTheQuestionLetsTheLibraryGo)
{
    application::ApplicationStartupProcess startup;
    editing::DataEditStatus::getInstance()->setEdited(true);

    // Without the window's question nothing unsaved is thrown away.
    CommandLineProcessor(startup).process("lib.slvrlib");
    EXPECT_EQ("", openedLibrary());
    EXPECT_TRUE(startup.isCommandLineFileOpened());

    FakeDialogs dialogs;
    // Answer 1 keeps the edits and opens nothing, answer 0 discards them and opens the library.
    // Each attempt asks once, which gives two questions and no alerts.
    dialogs.answer = 1;
    CommandLineProcessor(startup).process("lib.slvrlib");
    EXPECT_EQ("", openedLibrary());
    dialogs.answer = 0;
    CommandLineProcessor(startup).process("lib.slvrlib");
    EXPECT_EQ(libraryPath("lib.slvrlib"), openedLibrary());
    EXPECT_EQ(2, dialogs.questions);
    EXPECT_TRUE(dialogs.alerts.empty());
}

TEST_F(CommandLineProcessorTest, AnUnreadableFileShowsItsErrorAndALineDuringADialogWaitsForIt)
{
    application::ApplicationStartupProcess startup;
    FakeDialogs dialogs;
    folder.file("bad.slvrlib").replaceWithText("not a container");

    // Text that is not a zip container fails with ReadErrorFailedToUncompressZipFile, which
    // reaches showReadErrorAlert.
    CommandLineProcessor(startup).process("bad.slvrlib");
    EXPECT_EQ(std::vector<int>{ReadErrorFailedToUncompressZipFile}, dialogs.alerts);

    {
        // While the guard marks a modal dialog as open, the line is held back and nothing opens
        // even after pumping; the library opens once the guard ends and the loop runs.
        const ui::ModalDialogState::ScopedGuard dialogOpen;
        CommandLineProcessor(startup).process("lib.slvrlib");
        test_support::pumpMessages();
        EXPECT_EQ("", openedLibrary());
    }
    EXPECT_TRUE(test_support::pumpUntil([&] { return openedLibrary().isNotEmpty(); }));
    EXPECT_EQ(libraryPath("lib.slvrlib"), openedLibrary());
}

} // namespace
