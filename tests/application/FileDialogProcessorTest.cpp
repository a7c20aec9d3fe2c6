/*
 * Drives the file commands through the fixture's invoke, with ModalAnswerer scripting the user.
 * Its steps answer each modal window in the order the windows open; afterwards it reports the
 * windows' titles, how many modals found no step and how many steps went unused. The tests cover
 * the unsaved-changes question on New, Open and Quit, Save As with its forced library extension
 * and overwrite question, where choosers start and how they take typed names and paths, and tuning
 * loads into the selected slot. They also cover file drops, SysEx export and import, the Voicing
 * Editor import, the read error alert and preset deletion.
 */
#include "application/FileDialogProcessor.h"
#include "MenuCommandFixture.h"
#include "ModalAnswerer.h"
#include "application/FileAccessProcessor.h"
#include "application/FileDropProcessor.h"
#include "application/LibrarianApplication.h"
#include "data/DataCenter.h"
#include "data/SelectedProgramStatus.h"
#include "data/TuningEditStatus.h"
#include "editing/ApplicationUndoManager.h"
#include "editing/DataEditStatus.h"
#include "editing/LastSavedFileStatus.h"
#include "editing/SetProgramDataAction.h"
#include "file/FileErrorCodes.h"
#include "file/LibraryFileReader.h"
#include "file/LibraryFileWriter.h"
#include "file/PresetFileManager.h"
#include "file/PresetFileWriter.h"
#include "file/TempFolder.h"
#include "file/voicing/VoicingEditorFileBuilder.h"
#include "ui/ApplicationCommandIds.h"
#include "ui/MainComponent.h"
#include "ui/ModalDialogState.h"
#include "ui/ProgramPaneComponent.h"
#include "ui/dialogs/FileChooserWindow.h"
#include "ui/dialogs/TuningImportComponent.h"

#include <gtest/gtest.h>

namespace commands = ui;
using test_support::ModalAnswerer;

namespace
{

data::LibraryData& library()
{
    return data::DataCenter::getInstance()->getLibraryData();
}

juce::String programName(int index)
{
    return library().getProgram(index).getProgramName().trim();
}

class FileDialogProcessorTest : public test_support::MenuCommandFixture
{
protected:
    // One undoable edit, as the user makes them: the library counts as modified.
    static void renameProgram(int index, const juce::String& name)
    {
        // The whole program is copied, renamed and set back by one SetProgramDataAction in its own
        // transaction.
        auto program = library().getProgram(index);
        program.setProgramName(name);
        auto* undoManager = editing::ApplicationUndoManager::getInstance();
        undoManager->beginNewTransaction("Rename");
        undoManager->perform(new editing::SetProgramDataAction(index, program));
    }

    // A library file whose program 0 has the given name; the library in memory is left as it was.
    juce::File writeLibrary(const juce::String& fileName, const juce::String& firstProgramName)
    {
        // LibraryFileWriter is given the shared library, so the changed copy is swapped in for the
        // write and out again after it; a write result of 0 counts as success.
        auto copy = std::make_unique<data::LibraryData>(library());
        auto program = copy->getProgram(0);
        program.setProgramName(firstProgramName);
        copy->getProgram(0) = program;
        std::swap(*copy, library());
        const auto file = files.file(fileName);
        EXPECT_EQ(0, file::LibraryFileWriter(&library()).write(file));
        std::swap(*copy, library());
        return file;
    }

    static juce::String windowTitle()
    {
        // Pending messages run first, so the title reflects the latest edit state.
        test_support::pumpMessages();
        return ui::MainWindowManager::getInstance()->getMainWindow()->getName();
    }

    static bool edited() { return editing::DataEditStatus::getInstance()->isEdited(); }
    static bool canUndo() { return editing::ApplicationUndoManager::getInstance()->canUndo(); }
    static juce::String currentPath() { return editing::LastSavedFileStatus::getInstance()->getPath(); }

    TempFolder files;
};

TEST_F(FileDialogProcessorTest, NewAsksAboutUnsavedChangesFirst)
{
    struct Case
    {
        const char* name;
        std::initializer_list<ModalAnswerer::Step> steps;
        const char* titles;
        bool replaced;
    };
    // Buttons 0, 1 and 2 of the question are yes, no and cancel. With yes on an untitled library
    // the save chooser opens, and cancelling it leaves the library as it was.
    const Case cases[] = {
        {"cancel", {ModalAnswerer::clickAlertButton(2)}, "Confirm", false},
        {"yes, untitled, chooser cancelled",
         {ModalAnswerer::clickAlertButton(0), ModalAnswerer::cancel()},
         "Confirm|Save library file",
         false},
        {"no", {ModalAnswerer::clickAlertButton(1)}, "Confirm", true},
    };
    for (const auto& c : cases)
    {
        // Each case starts with a fresh edit; the no case, which replaces the library, comes last.
        renameProgram(0, "Unsaved");
        ModalAnswerer answerer(c.steps);
        EXPECT_TRUE(invoke(commands::fileNew)) << c.name;
        EXPECT_EQ(c.titles, answerer.getTitles().joinIntoString("|")) << c.name;
        EXPECT_EQ(0, answerer.getNumUnexpected()) << c.name;
        // A replaced library no longer has the edited name in program 0, and both its edit flag
        // and its undo history are cleared.
        EXPECT_EQ(c.replaced, programName(0) != "Unsaved") << c.name;
        EXPECT_EQ(!c.replaced, edited()) << c.name;
        EXPECT_EQ(!c.replaced, canUndo()) << c.name;
        EXPECT_EQ("", currentPath()) << c.name;
        // The title carries an asterisk while edits are unsaved.
        EXPECT_EQ(c.replaced ? "selvarine Sound Librarian - Untitled"
                             : "selvarine Sound Librarian - Untitled*",
                  windowTitle())
            << c.name;
    }
}

TEST_F(FileDialogProcessorTest, OpenWithNoReplacesTheLibraryAndItsHistory)
{
    const auto file = writeLibrary("Songs.slvrlib", "From File");
    renameProgram(0, "Unsaved");
    // Button 1 declines to save, then the chooser picks the file.
    ModalAnswerer answerer{ModalAnswerer::clickAlertButton(1), ModalAnswerer::chooseFile(file)};
    EXPECT_TRUE(invoke(commands::fileOpen));

    EXPECT_EQ("Confirm|Open library file", answerer.getTitles().joinIntoString("|"));
    EXPECT_EQ("From File", programName(0));
    EXPECT_EQ(file.getFullPathName(), currentPath());
    EXPECT_FALSE(edited());
    // Opening also drops the undo history of the replaced library.
    EXPECT_FALSE(canUndo());
    EXPECT_EQ("selvarine Sound Librarian - Songs.slvrlib", windowTitle());
}

TEST_F(FileDialogProcessorTest, SaveAsForcesTheLibraryExtensionAndSaveThenNeedsNoDialog)
{
    struct Case
    {
        const char* typed;
        const char* written;
    };
    // A typed extension is replaced, not added to: Mine.txt becomes Mine.slvrlib, and the folder
    // holds just that one file.
    for (const auto c : {Case{"Mine", "Mine.slvrlib"}, Case{"Mine.txt", "Mine.slvrlib"}})
    {
        // Each case gets its own folder, so the file count sees only that case's write.
        const auto folder = files.file(c.typed + juce::String("-folder"));
        ASSERT_TRUE(folder.createDirectory().wasOk());
        renameProgram(1, "Kept");
        {
            ModalAnswerer answerer{ModalAnswerer::chooseFile(folder.getChildFile(c.typed))};
            EXPECT_TRUE(invoke(commands::fileSaveAs));
            EXPECT_EQ("Save library file", answerer.getTitles().joinIntoString("|")) << c.typed;
        }
        const auto written = folder.getChildFile(c.written);
        EXPECT_TRUE(written.existsAsFile()) << c.typed;
        EXPECT_EQ(1, folder.getNumberOfChildFiles(juce::File::findFiles)) << c.typed;
        EXPECT_EQ(written.getFullPathName(), currentPath()) << c.typed;
        EXPECT_FALSE(edited()) << c.typed;
        EXPECT_TRUE(canUndo()) << c.typed;

        renameProgram(1, "Saved Again");
        // An answerer with no steps counts any modal as unexpected, so a Save that opened a dialog
        // would show here.
        ModalAnswerer noDialog{};
        EXPECT_TRUE(invoke(commands::fileSave));
        EXPECT_EQ(0, noDialog.getNumUnexpected()) << c.typed;
        EXPECT_FALSE(edited()) << c.typed;
        auto reread = std::make_unique<data::LibraryData>();
        // Reading the file back shows that the plain Save wrote to the path Save As chose.
        EXPECT_EQ(0, file::LibraryFileReader(reread.get()).read(written));
        EXPECT_EQ("Saved Again", reread->getProgram(1).getProgramName().trim()) << c.typed;
    }
}

TEST_F(FileDialogProcessorTest, SaveAsOntoAnExistingFinalNameAsksAboutThatName)
{
    const auto existing = writeLibrary("Live Set.slvrlib", "On Disk");
    juce::MemoryBlock before;
    ASSERT_TRUE(existing.loadFileAsData(before));
    // Typed without an extension; only the final name, with .slvrlib, exists on disk.
    const auto typed = existing.getSiblingFile("Live Set");

    struct Case
    {
        const char* name;
        int answer;
        const char* titles;
        bool replaced;
    };
    // The yes case comes last because it rewrites the file the earlier cases compare against.
    // Button 1 reopens the chooser, which the third step cancels; in the other cases that step
    // goes unused.
    const Case cases[] = {
        {"no chooses again", 1, "Save library file|Confirm|Save library file", false},
        {"cancel", 2, "Save library file|Confirm", false},
        {"yes", 0, "Save library file|Confirm", true},
    };
    for (const auto& c : cases)
    {
        renameProgram(0, "In Memory");
        juce::String question;
        // Reads the question text before pressing this case's button; the button is captured by
        // value so each case keeps its own.
        const ModalAnswerer::Step readAndAnswer = [&question, answer = c.answer](juce::Component& modal)
        {
            if (auto* window = dynamic_cast<juce::DialogWindow*>(&modal))
                if (auto* alert = dynamic_cast<ui::AlertDialogComponent*>(window->getContentComponent()))
                    question = alert->getMessageEditor().getText();
            ModalAnswerer::clickAlertButton(answer)(modal);
        };
        {
            ModalAnswerer answerer{ModalAnswerer::chooseFile(typed), readAndAnswer, ModalAnswerer::cancel()};
            EXPECT_TRUE(invoke(commands::fileSaveAs));
            EXPECT_EQ(c.titles, answerer.getTitles().joinIntoString("|")) << c.name;
            EXPECT_EQ(0, answerer.getNumUnexpected()) << c.name;
        }
        EXPECT_TRUE(question.contains("\"Live Set.slvrlib\"")) << c.name << ": " << question;
        juce::MemoryBlock after;
        ASSERT_TRUE(existing.loadFileAsData(after));
        // The file bytes change only when the answer was yes, and only then does the library count
        // as saved.
        EXPECT_EQ(!c.replaced, after == before) << c.name;
        EXPECT_EQ(c.replaced, !edited()) << c.name;
        // No file was made under the typed name without an extension.
        EXPECT_FALSE(typed.exists()) << c.name;
    }
}

TEST_F(FileDialogProcessorTest, ChoosersTakeATypedNameAndStartInTheFolderLastUsed)
{
    const auto folder = files.file("programs");
    ASSERT_TRUE(folder.createDirectory().wasOk());
    // A program is selected so that Save Program has something to save.
    data::SelectedProgramStatus::getInstance()->setSelectedPrograms({0});

    juce::File firstRoot;
    bool nameBoxFocused = false;
    // Finds the chooser's name box; a modal without one is closed instead, so an unexpected window
    // does not hang the test. Otherwise the step records where the chooser started and whether the
    // name box had focus, moves to the folder, then types a name and Return.
    const ModalAnswerer::Step typeNameAndReturn = [&](juce::Component& modal)
    {
        auto* browser = test_support::findChild<juce::FileBrowserComponent>(modal);
        auto* nameBox = browser != nullptr ? ui::FileChooserWindow::findNameBox(*browser) : nullptr;
        if (nameBox == nullptr)
            return modal.exitModalState(0);
        firstRoot = browser->getRoot();
        nameBoxFocused = juce::Component::getCurrentlyFocusedComponent() == nameBox;
        browser->setRoot(folder);
        nameBox->insertTextAtCaret("Typed");
        nameBox->keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
    };
    {
        ModalAnswerer answerer{typeNameAndReturn};
        EXPECT_TRUE(invoke(commands::fileSaveProgram));
        EXPECT_EQ(0, answerer.getNumUnexpected());
    }
    // The first chooser starts in the user's home folder.
    EXPECT_EQ(juce::File::getSpecialLocation(juce::File::userHomeDirectory), firstRoot);
    EXPECT_TRUE(nameBoxFocused);
    // The typed name gets the program extension added.
    EXPECT_TRUE(folder.getChildFile("Typed.slvrprog").existsAsFile());

    juce::File secondRoot;
    {
        ModalAnswerer answerer{[&](juce::Component& modal)
                               {
                                   if (auto* browser =
                                           test_support::findChild<juce::FileBrowserComponent>(modal))
                                       secondRoot = browser->getRoot();
                                   modal.exitModalState(0);
                               }};
        EXPECT_TRUE(invoke(commands::fileLoadProgram));
    }
    // The Load Program chooser starts in the folder the save chooser ended in.
    EXPECT_EQ(folder, secondRoot);

    // The Import Scala dialog opens its chooser as a window of its own, in front of the dialog.
    bool chooserOnItsOwn = false;
    {
        // The first step clicks the Scala import button in the tuning dialog, the second records
        // where the chooser opened and closes it, and the third cancels the tuning dialog.
        ModalAnswerer answerer{
            [](juce::Component& modal)
            {
                auto* window = dynamic_cast<juce::DialogWindow*>(&modal);
                auto* dialog = window != nullptr
                                   ? dynamic_cast<ui::TuningImportComponent*>(window->getContentComponent())
                                   : nullptr;
                if (dialog != nullptr)
                    dialog->getScalaImportButton().triggerClick();
            },
            [&](juce::Component& modal)
            {
                chooserOnItsOwn = modal.getParentComponent() == nullptr && modal.isOnDesktop();
                modal.exitModalState(0);
            },
            ModalAnswerer::cancel()};
        EXPECT_TRUE(invoke(commands::fileImportTuningWindow));
        EXPECT_EQ(0, answerer.getNumUnexpected());
    }
    EXPECT_TRUE(chooserOnItsOwn);
}

TEST_F(FileDialogProcessorTest, LoadSingleScaleFillsTheSelectedUserTuningAsOneUndoStep)
{
    // Note 1 of octave slot 0 and of scale slot 0 gets a distinct value, stored to a file, so a
    // loaded slot can be recognised by that note.
    library().getOctaveTuning(0).setNote(1, 5);
    library().getScaleTuning(0).setNote(1, 9);
    const application::FileAccessProcessor access;
    const auto octaveFile = files.file("five.slvrtuno");
    const auto scaleFile = files.file("nine.slvrtuns");
    ASSERT_EQ(0, access.storeOctaveTuning(octaveFile, 0));
    ASSERT_EQ(0, access.storeScaleTuning(scaleFile, 0));

    struct Case
    {
        int selection;
        juce::File file;
        const char* title;
        const char* undoName;
        std::function<int()> loadedNote;
        int expected;
    };
    // As the table gives, selected user tuning 3 loads into octave slot 3 and selected tuning 8
    // into scale slot 2. Each case expects its own chooser title and undo name.
    const Case cases[] = {
        {3, octaveFile, "Load Octave Tuning File", "LoadTuneOct",
         [] { return library().getOctaveTuning(3).getNote(1); }, 5},
        {8, scaleFile, "Load Scale Tuning File", "LoadTuneScale",
         [] { return library().getScaleTuning(2).getNote(1); }, 9},
    };
    auto* undoManager = editing::ApplicationUndoManager::getInstance();
    for (const auto& c : cases)
    {
        data::TuningEditStatus::getInstance()->setSelectedUserTuning(c.selection);
        // The note before the load, for checking that the undo restores it.
        const auto before = c.loadedNote();
        ModalAnswerer answerer{ModalAnswerer::chooseFile(c.file)};
        EXPECT_TRUE(invoke(commands::fileLoadTuning));
        EXPECT_EQ(c.title, answerer.getTitles().joinIntoString("|"));
        EXPECT_EQ(c.expected, c.loadedNote()) << c.title;
        EXPECT_EQ(c.undoName, undoManager->getUndoDescription());
        undoManager->undo();
        EXPECT_EQ(before, c.loadedNote()) << c.title;
    }
}

TEST_F(FileDialogProcessorTest, DropsOpenTheFirstKnownFileByTheirRules)
{
    const application::FileDropProcessor dropProcessor;
    auto* mainComponent = ui::MainWindowManager::getInstance()->getMainWindow()->getMainComponent();
    auto* programPane = mainComponent->getProgramPane();

    const auto libraryFile = writeLibrary("Dropped.SLVRLIB", "Dropped");
    const auto textFile = files.file("notes.txt");
    ASSERT_TRUE(textFile.replaceWithText("notes"));
    const juce::StringArray withLibrary{textFile.getFullPathName(), libraryFile.getFullPathName()};
    // A text file alone is refused; a list with a library among its files is accepted by both the
    // program pane and the main component.
    EXPECT_FALSE(programPane->isInterestedInFileDrag({textFile.getFullPathName()}));
    EXPECT_TRUE(programPane->isInterestedInFileDrag(withLibrary));
    EXPECT_TRUE(mainComponent->isInterestedInFileDrag(withLibrary));

    renameProgram(0, "Unsaved");
    {
        // A drop while a dialog shows waits for the dialog to close.
        ModalAnswerer answerer{ModalAnswerer::clickAlertButton(1)};
        {
            // While the guard exists a dialog counts as open, so the drop is held and program 0
            // keeps its edited name.
            const ui::ModalDialogState::ScopedGuard dialogOpen;
            EXPECT_TRUE(programPane->isInterestedInFileDrag(withLibrary));
            programPane->filesDropped(withLibrary, 10, 10);
            test_support::pumpMessages();
            EXPECT_EQ("Unsaved", programName(0));
        }
        // Once the guard is gone the held drop runs and asks about the unsaved edit. Button 1
        // declines to save, so the dropped library replaces the edited one.
        EXPECT_TRUE(test_support::pumpUntil([&] { return answerer.getNumUnanswered() == 0; }));
        test_support::pumpMessages(100);
        EXPECT_EQ("Confirm", answerer.getTitles().joinIntoString("|"));
    }
    EXPECT_EQ("Dropped", programName(0));
    EXPECT_EQ(libraryFile.getFullPathName(), currentPath());

    // Renamed directly, without an undo step, then stored as a program file.
    auto program = library().getProgram(4);
    program.setProgramName("From Disk");
    library().getProgram(4) = program;
    const auto programFile = files.file("one.slvrprog");
    ASSERT_EQ(0, application::FileAccessProcessor().storeProgram(programFile, 4));
    // With two programs selected, a dropped program file loads into neither.
    data::SelectedProgramStatus::getInstance()->setSelectedPrograms({2, 3});
    ModalAnswerer noDialog{};
    mainComponent->filesDropped({programFile.getFullPathName()}, 10, 10);
    EXPECT_NE("From Disk", programName(2));
    EXPECT_NE("From Disk", programName(3));

    // With one program selected and the program file listed before the library, the program file
    // is the one opened, into slot 3, and no dialog appears.
    data::SelectedProgramStatus::getInstance()->setSelectedPrograms({3});
    mainComponent->filesDropped({programFile.getFullPathName(), libraryFile.getFullPathName()}, 10, 10);
    EXPECT_EQ("From Disk", programName(3));
    EXPECT_EQ(0, noDialog.getNumUnexpected());
}

TEST_F(FileDialogProcessorTest, SysExExportSaysWhatItWritesBeforeAndAfter)
{
    struct Case
    {
        std::vector<int> selected;
        const char* title;
        const char* said;
        juce::int64 size;
    };
    // One selected program exports 522 bytes and two export 1044, twice as many. The whole-library
    // size is not checked, since a size of 0 skips that check.
    const Case cases[] = {
        {{3}, "Export SysEx: the selected programs (1)", "Exported the selected programs (1) to \"", 522},
        {{3, 9}, "Export SysEx: the selected programs (2)", "Exported the selected programs (2) to \"", 1044},
        {{}, "Export SysEx: the whole library", "Exported the whole library", 0},
    };
    for (const auto& c : cases)
    {
        data::SelectedProgramStatus::getInstance()->setSelectedPrograms(c.selected);
        const auto syx = files.file("out.syx");
        // Removed first, so each case's size comes from its own export.
        syx.deleteFile();
        juce::String said;
        // Reads the result message, then closes the alert with its first button.
        const ModalAnswerer::Step readAndClose = [&said](juce::Component& modal)
        {
            if (auto* window = dynamic_cast<juce::DialogWindow*>(&modal))
                if (auto* alert = dynamic_cast<ui::AlertDialogComponent*>(window->getContentComponent()))
                    said = alert->getMessageEditor().getText();
            ModalAnswerer::clickAlertButton(0)(modal);
        };
        {
            ModalAnswerer answerer{ModalAnswerer::chooseFile(syx), readAndClose};
            EXPECT_TRUE(invoke(commands::fileExportSysEx));
            // The chooser title names what is exported and how many programs; the result alert
            // follows it.
            EXPECT_EQ(juce::String(c.title) + "|Export SysEx", answerer.getTitles().joinIntoString("|"));
            EXPECT_EQ(0, answerer.getNumUnexpected()) << c.title;
        }
        EXPECT_TRUE(said.startsWith(c.said)) << said;
        EXPECT_TRUE(said.contains("\"" + syx.getFullPathName() + "\"")) << said;
        // The message gives the written file's size in bytes.
        EXPECT_TRUE(said.contains(juce::String(syx.getSize()) + " bytes.")) << said;
        if (c.size > 0)
            EXPECT_EQ(c.size, syx.getSize()) << c.title;
    }
}

TEST_F(FileDialogProcessorTest, ReturnAfterAWholePathChoosesTheFileAtOnce)
{
    const auto folder = files.file("typed");
    ASSERT_TRUE(folder.createDirectory().wasOk());
    data::SelectedProgramStatus::getInstance()->setSelectedPrograms({0});
    bool focusKept = false;
    // Focus is handed to the whole modal first, as a window manager would. The test then checks
    // that the name box still has it before typing a full path and Return.
    const ModalAnswerer::Step typePathAndReturn = [&](juce::Component& modal)
    {
        auto* browser = test_support::findChild<juce::FileBrowserComponent>(modal);
        auto* nameBox = browser != nullptr ? ui::FileChooserWindow::findNameBox(*browser) : nullptr;
        if (nameBox == nullptr)
            return modal.exitModalState(0);
        // A window manager gives the focus to the chooser's window as a whole once it shows.
        modal.grabKeyboardFocus();
        focusKept = juce::Component::getCurrentlyFocusedComponent() == nameBox;
        nameBox->setText(folder.getChildFile("Whole Path").getFullPathName());
        nameBox->keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
    };
    {
        ModalAnswerer answerer{typePathAndReturn};
        EXPECT_TRUE(invoke(commands::fileSaveProgram));
        EXPECT_EQ(0, answerer.getNumUnexpected());
    }
    EXPECT_TRUE(focusKept);
    // Return on a whole path saves there at once, adding the program extension.
    EXPECT_TRUE(folder.getChildFile("Whole Path.slvrprog").existsAsFile());
}

TEST(FileChooserWindowTest, ReturnChoosesAWholePathToAFileAndOpensAFolder)
{
    TempFolder files;
    const auto folder = files.file("folder");
    ASSERT_TRUE(folder.createDirectory().wasOk());
    const auto existing = folder.getChildFile("there.slvrlib");
    ASSERT_TRUE(existing.replaceWithText("x"));
    const auto missing = folder.getChildFile("new.slvrlib");
    const auto inNoFolder = files.file("gone").getChildFile("new.slvrlib");
    struct Case
    {
        const char* what;
        juce::String typed;
        bool save;
        std::optional<juce::File> chosen;
    };
    // Each case holds the typed text, whether the chooser saves, and the file Return should
    // choose, if any. A bare name or a folder is left to the chooser. A file to save needs an
    // existing folder, and a file to open must exist. A relative path resolves against the shown
    // folder, files.file("").
    const Case cases[] = {
        {"a bare name, left to the chooser", "there.slvrlib", true, std::nullopt},
        {"a folder, opened", folder.getFullPathName(), true, std::nullopt},
        {"a new file to write", missing.getFullPathName(), true, missing},
        {"a file to replace", existing.getFullPathName(), true, existing},
        {"a file in a folder that is not there", inNoFolder.getFullPathName(), true, std::nullopt},
        {"a file to open", existing.getFullPathName(), false, existing},
        {"a file to open that is not there", missing.getFullPathName(), false, std::nullopt},
        {"a path below the shown folder", "folder/there.slvrlib", false, existing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.chosen, ui::FileChooserWindow::fileToChooseOnReturn(c.typed, files.file(""), c.save))
            << c.what;
}

TEST_F(FileDialogProcessorTest, SysExExportOfTheSelectionImportsBackAsOneUndoStepByMenuAndDrop)
{
    renameProgram(5, "Exported");
    data::SelectedProgramStatus::getInstance()->setSelectedPrograms({5});
    const auto syx = files.file("five.syx");
    {
        // Exports the one selected program, then closes the result alert.
        ModalAnswerer answerer{ModalAnswerer::chooseFile(syx), ModalAnswerer::clickAlertButton(0)};
        EXPECT_TRUE(invoke(commands::fileExportSysEx));
        EXPECT_EQ("Export SysEx: the selected programs (1)|Export SysEx",
                  answerer.getTitles().joinIntoString("|"));
    }
    // One program's export is 522 bytes, as in the export test above.
    EXPECT_EQ(522, syx.getSize());

    auto* undoManager = editing::ApplicationUndoManager::getInstance();
    renameProgram(5, "Changed");
    {
        ModalAnswerer answerer{ModalAnswerer::chooseFile(syx), ModalAnswerer::clickAlertButton(0)};
        answerer.letProgressDialogsRun();
        EXPECT_TRUE(invoke(commands::fileImportSysEx));
        // Both the chooser and the result alert carry the title Import SysEx.
        EXPECT_EQ("Import SysEx|Import SysEx", answerer.getTitles().joinIntoString("|"));
    }
    EXPECT_EQ("Exported", programName(5));
    // The import is one undo step; undoing it brings back Changed.
    EXPECT_EQ("Import SysEx", undoManager->getUndoDescription());
    undoManager->undo();
    EXPECT_EQ("Changed", programName(5));

    const application::FileDropProcessor dropProcessor;
    auto* mainComponent = ui::MainWindowManager::getInstance()->getMainWindow()->getMainComponent();
    EXPECT_TRUE(mainComponent->isInterestedInFileDrag({syx.getFullPathName()}));
    {
        ModalAnswerer answerer{ModalAnswerer::clickAlertButton(0)};
        answerer.letProgressDialogsRun();
        // Dropping the same file imports it again, with a single alert to answer.
        mainComponent->filesDropped({syx.getFullPathName()}, 10, 10);
        EXPECT_EQ(0, answerer.getNumUnanswered());
    }
    EXPECT_EQ("Exported", programName(5));

    // A file with nothing usable is an error and changes nothing.
    const auto foreign = files.file("foreign.syx");
    const uint8_t foreignBytes[] = {0xF0, 0x43, 0x10, 0xF7};
    ASSERT_TRUE(foreign.replaceWithData(foreignBytes, sizeof foreignBytes));
    // Undoes the drop's import, so program 5 reads Changed before the foreign file is tried.
    undoManager->undo();
    {
        ModalAnswerer answerer{ModalAnswerer::chooseFile(foreign), ModalAnswerer::clickAlertButton(0)};
        answerer.letProgressDialogsRun();
        EXPECT_TRUE(invoke(commands::fileImportSysEx));
        // The chooser is followed by an Error alert in place of the result alert.
        EXPECT_EQ("Import SysEx|Error", answerer.getTitles().joinIntoString("|"));
    }
    // The failed import left program 5 as it was.
    EXPECT_EQ("Changed", programName(5));
}

TEST_F(FileDialogProcessorTest, VoicingEditorImportReplacesWithoutAsking)
{
    // Builds the bytes of a Voicing Editor file and writes them under that file's extension.
    const auto bytes = voicing_test_support::VoicingEditorFile().build();
    const auto file = files.write("all.slvre_all", bytes.data.data(), bytes.size());
    // A saved path is set first, so the import can be seen to clear it.
    editing::LastSavedFileStatus::getInstance()->setPath(
        writeLibrary("Old.slvrlib", "Old").getFullPathName());
    // Despite this unsaved edit, only the chooser opens and no question is asked.
    renameProgram(0, "Unsaved");

    ModalAnswerer answerer{ModalAnswerer::chooseFile(file)};
    EXPECT_TRUE(invoke(commands::fileImportVoicingEditorFile));
    EXPECT_EQ("Import Voicing Editor file", answerer.getTitles().joinIntoString("|"));
    EXPECT_EQ(0, answerer.getNumUnexpected());
    EXPECT_NE("Unsaved", programName(0));
    EXPECT_EQ("", currentPath());
    EXPECT_FALSE(edited());
    EXPECT_FALSE(canUndo());
    EXPECT_EQ("selvarine Sound Librarian - Untitled", windowTitle());
}

TEST_F(FileDialogProcessorTest, AFailedReadShowsOneAlertAndChangesNothing)
{
    const auto broken = files.file("Broken.slvrlib");
    ASSERT_TRUE(broken.replaceWithText("not a library"));
    // Set directly, without undo, so that the library is the only thing to check.
    auto program = library().getProgram(0);
    program.setProgramName("Kept");
    library().getProgram(0) = program;
    juce::String message;
    // Records the alert's message, then closes the alert with its first button.
    ModalAnswerer answerer{ModalAnswerer::chooseFile(broken), [&message](juce::Component& modal)
                           {
                               auto* window = dynamic_cast<juce::DialogWindow*>(&modal);
                               auto* alert =
                                   dynamic_cast<ui::AlertDialogComponent*>(window->getContentComponent());
                               message = alert->getMessageEditor().getText();
                               // A second read error while this alert is open shows nothing.
                               application::FileDialogProcessor::showReadErrorAlert(1);
                               alert->getButton(0).triggerClick();
                           }};
    EXPECT_TRUE(invoke(commands::fileOpen));
    // Only one Error window opens; the nested call adds none.
    EXPECT_EQ("Open library file|Error", answerer.getTitles().joinIntoString("|"));
    EXPECT_EQ(0, answerer.getNumUnexpected());
    auto unused = std::make_unique<data::LibraryData>();
    // The alert shows the same message that a direct read of the file produces for its error code.
    EXPECT_EQ(file::getReadErrorMessage(file::LibraryFileReader(unused.get()).read(broken)), message);
    EXPECT_EQ("Kept", programName(0));
    EXPECT_EQ("", currentPath());
}

TEST_F(FileDialogProcessorTest, DeletePresetFileNamesThePresetsAndAsksFirst)
{
    auto* presetFiles = file::PresetFileManager::getInstance();
    // Three presets are imported and reloaded. Their positions 0, 1 and 2 follow this order, as
    // the messages and the remaining lists show.
    for (const auto* id : {"Factory", "Pads", "Leads"})
    {
        auto preset = std::make_unique<data::PresetData>();
        preset->getPresetInformation().setDataID(id);
        preset->getPresetInformation().setName(juce::String(id) + " Set");
        const auto path = files.file(juce::String(id) + ".slvrpreset");
        ASSERT_EQ(0, file::PresetFileWriter(preset.get()).write(path));
        ASSERT_TRUE(presetFiles->importPresetFile(path));
    }
    ASSERT_EQ(0, presetFiles->reloadPresets());

    struct Case
    {
        std::vector<int> marked;
        int button;
        const char* message;
        const char* remaining;
    };
    // Cases run in order on the same presets. The first declines with button 1 and keeps all
    // three, the second confirms and removes Pads and Leads, and the third marks Factory, which is
    // refused with its own message.
    const Case cases[] = {
        {{2}, 1, "Delete these presets from the preset window?\nLeads Set", "Factory,Pads,Leads"},
        {{1, 2}, 0, "Delete these presets from the preset window?\nPads Set\nLeads Set", "Factory"},
        {{0}, 0, "The factory preset cannot be deleted.", "Factory"},
    };
    for (const auto& c : cases)
    {
        for (const auto position : c.marked)
            presetFiles->setPresetSelected(position, true);
        juce::String message;
        ModalAnswerer answerer{[&](juce::Component& modal)
                               {
                                   auto* window = dynamic_cast<juce::DialogWindow*>(&modal);
                                   auto* alert =
                                       dynamic_cast<ui::AlertDialogComponent*>(window->getContentComponent());
                                   message = alert->getMessageEditor().getText();
                                   alert->getButton(c.button).triggerClick();
                               }};
        EXPECT_TRUE(invoke(commands::optionDeletePresetFile));
        EXPECT_EQ("Delete Preset File", answerer.getTitles().joinIntoString("|"));
        EXPECT_EQ(c.message, message);
        juce::StringArray ids;
        for (int i = 0; i < presetFiles->getNumPresets(); ++i)
            ids.add(presetFiles->getDataID(i));
        EXPECT_EQ(c.remaining, ids.joinIntoString(",")) << c.message;
        // Clears the marks, so the next case starts with only its own.
        presetFiles->clearPresetSelection();
    }
}

TEST_F(FileDialogProcessorTest, QuitWithUnsavedChangesAndCancelKeepsRunning)
{
    // The application object expects to be the program's own, as JUCE's entry point makes it.
    const juce::ScopedValueSetter<juce::JUCEApplicationBase::CreateInstanceFunction> standalone(
        juce::JUCEApplicationBase::createInstance, []() -> juce::JUCEApplicationBase* { return nullptr; });
    // Constructed while createInstance returns nullptr; the setter restores the original function
    // when the test ends.
    application::LibrarianApplication application;
    renameProgram(0, "Unsaved");
    // Both a user quit and a system quit request go through the same question.
    for (const bool systemRequest : {false, true})
    {
        ModalAnswerer answerer{ModalAnswerer::clickAlertButton(2)};
        // Button 2 cancels, so requestQuit returns false, no stop message is sent and the edit is
        // kept.
        EXPECT_FALSE(application.requestQuit(systemRequest));
        EXPECT_EQ("Confirm", answerer.getTitles().joinIntoString("|"));
        EXPECT_FALSE(juce::MessageManager::getInstance()->hasStopMessageBeenSent());
        EXPECT_EQ("Unsaved", programName(0));
    }
}

} // namespace
