/*
 * Checks that unsaved library edits survive an unexpected end. A child application process sent
 * SIGTERM while edited writes a recovery copy, and the next start-up offers it through a dialog.
 * answerOffer drives that dialog from a ModalAnswerer and records its message, so the tests can
 * check the library path it shows. The cases then follow the opened copy: it stays marked edited,
 * takes back its stored path, and keeps the copy on disk until the library is saved. The copy
 * outlives each start, so every loop removes it between cases.
 */
#include "application/LibraryRecovery.h"
#include "AppProcess.h"
#include "MainWindowFixture.h"
#include "ModalAnswerer.h"
#include "ScopedLocaleEnvironment.h"
#include "application/ApplicationStartupProcess.h"
#include "application/FileAccessProcessor.h"
#include "base/StringTable.h"
#include "data/DataCenter.h"
#include "editing/ApplicationUndoManager.h"
#include "editing/DataEditStatus.h"
#include "editing/LastSavedFileStatus.h"
#include "editing/LibraryEdits.h"
#include "file/ProgramFileWriter.h"
#include "file/RecoveryCopy.h"
#include "file/TempFolder.h"
#include "ui/dialogs/RecoveryOfferComponent.h"

#include <csignal>
#include <gtest/gtest.h>
#include <memory>

using file::RecoveryCopy;
using test_support::ModalAnswerer;
using ui::RecoveryOfferComponent;

namespace
{

// Reads the library from the shared data singleton, so the checks see whatever the offer loaded
// into it.
data::LibraryData& recoveryTestLibrary()
{
    return data::DataCenter::getInstance()->getLibraryData();
}

// Presses a button of the recovery offer, or closes it as Escape does (-1), and keeps its message.
ModalAnswerer::Step answerOffer(int button, juce::String& message)
{
    return [button, &message](juce::Component& modal)
    {
        auto* window = dynamic_cast<juce::DialogWindow*>(&modal);
        auto* offer = window != nullptr ? dynamic_cast<RecoveryOfferComponent*>(window->getContentComponent())
                                        : nullptr;
        // Any modal that is not the offer is closed with result 0, so the step never blocks on it.
        if (offer == nullptr)
        {
            modal.exitModalState(0);
            return;
        }
        // The message is read before any click, because the click ends the dialog.
        message = offer->getMessageEditor().getText();
        if (button == RecoveryOfferComponent::openResult)
            offer->getOpenButton().triggerClick();
        else if (button == RecoveryOfferComponent::discardResult)
            offer->getDiscardButton().triggerClick();
        else
            window->exitModalState(0);
    };
}

class LibraryRecoveryTest : public test_support::MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        if (IsSkipped())
            return;
        // The English locale makes the dialog title and the message text match the English strings
        // below.
        locale.set("en_US.UTF-8");
        // Nothing but the offer may open a dialog at the start.
        ASSERT_TRUE(temporary.folder()
                        .getChildFile("PreferencesData.xml")
                        .replaceWithText("<PreferencesData>\n  <MidiPortAutoScan Value=\"0\"/>\n"
                                         "  <AutoReceive Value=\"0\"/>\n  <ShowPresetWindow Value=\"0\"/>\n"
                                         "</PreferencesData>\n"));
    }

    test_support::ScopedLocaleEnvironment locale;
};

TEST_F(LibraryRecoveryTest, ALogOutWithUnsavedEditsLeavesACopyThatTheNextStartOffers)
{
    const juce::File home(std::getenv("HOME"));
    auto program = std::make_unique<data::ProgramData>();
    program->setProgramName("Logged Out");
    ASSERT_EQ(0, file::ProgramFileWriter(program.get()).write(home.getChildFile("Edit.slvrprog")));

    // The desktop's SIGKILL a few seconds after its SIGTERM, and a second SIGTERM in its place.
    for (const int followUp : {SIGKILL, SIGTERM})
    {
        // Each pass starts without a copy, so exists() below can only be satisfied by this pass's
        // child.
        ASSERT_TRUE(RecoveryCopy::remove());
        // The program file loads into the selected program 0: an edit, not yet saved.
        test_support::AppProcess app(home, home, {"Edit.slvrprog"}, home.getChildFile("out.txt"));
        ASSERT_TRUE(app.started());
        // The trailing * in the title shows that the loaded program counts as an unsaved edit; the
        // wait lasts up to 30 s.
        ASSERT_TRUE(test_support::pumpUntil(
            [] { return test_support::windowNames().contains("\"selvarine Sound Librarian - Untitled*\""); },
            30000))
            << test_support::windowNames() << home.getChildFile("out.txt").loadFileAsString();

        app.signal(SIGTERM);
        // Waits until the child has written the copy and shows its Confirm question, so the
        // follow-up signal arrives while that question is open.
        ASSERT_TRUE(test_support::pumpUntil(
            [] { return RecoveryCopy::exists() && test_support::windowNames().contains("\"Confirm\""); },
            30000))
            << followUp << test_support::windowNames() << home.getChildFile("out.txt").loadFileAsString();
        app.signal(followUp);
        // The expected code is 128 plus the signal number, e.g. 128 + 9 = 137 for SIGKILL and 128
        // + 15 = 143 for SIGTERM.
        EXPECT_EQ(std::optional<int>(128 + followUp), app.waitForExit(30000)) << followUp;

        auto copy = std::make_unique<data::LibraryData>();
        ASSERT_EQ(0, RecoveryCopy::read(*copy)) << followUp;
        EXPECT_EQ("Logged Out", copy->getProgram(0).getProgramName().trimEnd()) << followUp;
        // An empty stored path marks a copy of an untitled library, which the offer names
        // Untitled.
        EXPECT_EQ("", RecoveryCopy::readLibraryPath()) << followUp;
    }

    juce::String message;
    // The answerer's timer starts at construction, so it answers the offer inside the modal loop
    // that start() runs.
    ModalAnswerer answerer{answerOffer(RecoveryOfferComponent::openResult, message)};
    application::ApplicationStartupProcess startup;
    startup.start({});
    EXPECT_EQ("Recover Unsaved Changes", answerer.getTitles().joinIntoString("|"));
    EXPECT_TRUE(message.contains("\nLibrary: Untitled\n")) << message;
    EXPECT_TRUE(startup.isRecoveryCopyOpened());
    EXPECT_EQ("Logged Out", recoveryTestLibrary().getProgram(0).getProgramName().trimEnd());
    // Recovered data counts as edited and has no saved path, so it is neither taken for saved nor
    // tied to a file.
    EXPECT_TRUE(editing::DataEditStatus::getInstance()->isEdited());
    EXPECT_EQ("", editing::LastSavedFileStatus::getInstance()->getPath());
}

TEST_F(LibraryRecoveryTest, TheOfferOpensTheCopyUnsavedUnderItsNameOrDiscardsIt)
{
    const TempFolder folder;
    const auto named = folder.file("Live Set.slvrlib").getFullPathName();
    // button is the answer given, path is the library path stored with the copy (empty for
    // untitled), and opened says whether the copy should load.
    struct Case
    {
        int button;
        juce::String path;
        bool opened;
    };
    // Closing the dialog loses nothing: it opens the copy as the Open button does.
    const Case cases[] = {{RecoveryOfferComponent::openResult, named, true},
                          {RecoveryOfferComponent::openResult, {}, true},
                          {-1, named, true},
                          {RecoveryOfferComponent::discardResult, named, false}};
    for (const auto& c : cases)
    {
        const auto trace = juce::String(c.button) + " " + c.path;
        auto copy = std::make_unique<data::LibraryData>();
        // Program 5 is renamed so that a loaded copy can be told apart from the default name, Init
        // Program.
        copy->getProgram(5).setProgramName("Recovered");
        ASSERT_EQ(0, RecoveryCopy::write(*copy, c.path));

        juce::String message;
        ModalAnswerer answerer{answerOffer(c.button, message)};
        application::ApplicationStartupProcess startup;
        startup.start({});
        test_support::pumpMessages(50);
        EXPECT_EQ("Recover Unsaved Changes", answerer.getTitles().joinIntoString("|")) << trace;
        EXPECT_TRUE(message.contains("\nLibrary: " + (c.path.isEmpty() ? "Untitled" : c.path) + "\n"))
            << message;

        EXPECT_EQ(c.opened, startup.isRecoveryCopyOpened()) << trace;
        EXPECT_EQ(juce::String(c.opened ? "Recovered" : "Init Program"),
                  recoveryTestLibrary().getProgram(5).getProgramName().trimEnd())
            << trace;
        // An opened copy takes back the path it was written with, which is empty when untitled; a
        // discard leaves no path.
        EXPECT_EQ(c.opened ? c.path : "", editing::LastSavedFileStatus::getInstance()->getPath()) << trace;
        // Kept until the opened library is saved.
        EXPECT_EQ(c.opened, RecoveryCopy::exists()) << trace;
        // Unsaved whatever is done and undone, so no save is skipped and no file taken for it.
        editing::LibraryEdits::renameProgram(7, "Then Undone");
        editing::ApplicationUndoManager::getInstance()->undo();
        test_support::pumpMessages(50);
        EXPECT_EQ(c.opened, editing::DataEditStatus::getInstance()->isEdited()) << trace;
        EXPECT_EQ(c.opened, RecoveryCopy::exists()) << trace;

        // The window, the singletons and the copy are removed so the next case starts as a fresh
        // launch.
        ui::MainWindowManager::getInstance()->deleteMainWindow();
        test_support::resetSingletons();
        RecoveryCopy::remove();
    }
}

TEST_F(LibraryRecoveryTest, SavingTheOpenedCopyTakesTheCopyAway)
{
    const TempFolder folder;
    auto copy = std::make_unique<data::LibraryData>();
    copy->getProgram(3).setProgramName("Saved Now");
    ASSERT_EQ(0, RecoveryCopy::write(*copy, folder.file("Set.slvrlib").getFullPathName()));
    juce::String message;
    ModalAnswerer answerer{answerOffer(RecoveryOfferComponent::openResult, message)};
    application::ApplicationStartupProcess startup;
    startup.start({});
    ASSERT_TRUE(editing::DataEditStatus::getInstance()->isEdited());

    // Saving to the file the copy named removes the copy, possibly only after pending messages
    // run, hence the polling.
    ASSERT_EQ(0, application::FileAccessProcessor().storeLibrary(folder.file("Set.slvrlib")));
    EXPECT_TRUE(test_support::pumpUntil([] { return !RecoveryCopy::exists(); }));
    // The information file next to the copy must be gone as well.
    EXPECT_FALSE(RecoveryCopy::getFile().getSiblingFile(RecoveryCopy::informationFileName).exists());
}

} // namespace
