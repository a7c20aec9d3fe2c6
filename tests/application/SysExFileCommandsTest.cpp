#include "application/SysExFileCommands.h"
#include "MenuCommandFixture.h"
#include "ModalAnswerer.h"
#include "data/DataCenter.h"
#include "editing/ApplicationUndoManager.h"
#include "file/TempFolder.h"
#include "midi/protocol/SysExExporter.h"
#include "ui/dialogs/MidiCommunicationDialog.h"

#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using test_support::ModalAnswerer;

namespace
{

juce::Component* child(juce::Component& parent, const juce::String& name)
{
    for (auto* c : parent.getChildren())
        if (c->getName() == name)
            return c;
    return nullptr;
}

// Watches the communication dialog on the message thread while the file is read: what
// progress it shows, and whether it showed some before the end. With `cancel` it presses
// Cancel once the read is under way, then OK on the dialog that tells of the cancel.
class ProgressWatcher : private juce::Timer
{
public:
    explicit ProgressWatcher(bool cancelOnceUnderWay) : cancel(cancelOnceUnderWay) {}
    ~ProgressWatcher() override { stopTimer(); }

    void watch(juce::Component& modal)
    {
        dialog = test_support::findChild<ui::MidiCommunicationDialog>(modal);
        startTimer(5);
    }

    bool sawADialog = false;
    bool sawProgressUnderWay = false;
    juce::String status;
    juce::String endStatus;

private:
    void timerCallback() override
    {
        if (dialog == nullptr)
        {
            stopTimer();
            return;
        }
        sawADialog = true;
        const auto progress = dialog->getShownProgress();
        auto* label = dynamic_cast<juce::Label*>(child(*dialog, "StatusMessage"));
        auto* ok = dynamic_cast<juce::Button*>(child(*dialog, "Button"));
        if (ok != nullptr && ok->isVisible())
        {
            endStatus = label->getText();
            ok->triggerClick();
            return;
        }
        if (progress > 0.0 && progress < 1.0 && !sawProgressUnderWay)
        {
            sawProgressUnderWay = true;
            status = label->getText();
            if (cancel)
                dynamic_cast<juce::Button*>(child(*dialog, "CancelButton"))->triggerClick();
        }
    }

    bool cancel;
    juce::Component::SafePointer<ui::MidiCommunicationDialog> dialog;
};

class SysExFileCommandsTest : public test_support::MenuCommandFixture
{
protected:
    static data::LibraryData& library() { return data::DataCenter::getInstance()->getLibraryData(); }

    // 16 MiB of start bytes with one dump of program 43 named "Hostile" at the end: the
    // parse of 16 million empty messages takes long enough to be watched.
    juce::File hostileFile()
    {
        auto source = std::make_unique<data::LibraryData>();
        source->getProgram(42).setProgramName("Hostile");
        const auto dump = midi::SysExExporter::exportPrograms(*source, {42}, 0);
        std::vector<uint8_t> bytes(16 * 1024 * 1024, 0xF0);
        std::copy(dump.begin(), dump.end(), bytes.end() - static_cast<std::ptrdiff_t>(dump.size()));
        return files.write("hostile.syx", bytes.data(), bytes.size());
    }

    TempFolder files;
};

} // namespace

TEST_F(SysExFileCommandsTest, AHostileFileIsReadOffTheMessageThreadBehindTheProgressDialog)
{
    const auto file = hostileFile();
    ProgressWatcher watcher(false);
    juce::String report;
    ModalAnswerer answerer{[&watcher](juce::Component& modal) { watcher.watch(modal); },
                           [&report](juce::Component& modal)
                           {
                               auto* alert = test_support::findChild<ui::AlertDialogComponent>(modal);
                               ASSERT_NE(alert, nullptr);
                               report = alert->getMessageEditor().getText();
                               alert->getButton(0).triggerClick();
                           }};
    application::SysExFileCommands::importFile(file);
    ASSERT_TRUE(test_support::pumpUntil([&] { return answerer.getNumUnanswered() == 0; }));
    EXPECT_EQ(answerer.getTitles().joinIntoString("|"), "Import SysEx|Import SysEx");
    EXPECT_EQ(0, answerer.getNumUnexpected());
    // The message thread ran while the file was read, and the dialog showed how far it was.
    EXPECT_TRUE(watcher.sawProgressUnderWay);
    EXPECT_EQ(watcher.status, "Reading the SysEx file...");
    EXPECT_EQ(report, "Taken: 1 programs, 0 user scales, 0 user octaves.\n"
                      "Replaced: programs 43.\n"
                      "Skipped 16776694 messages: 16776694 empty.");
    EXPECT_EQ(library().getProgram(42).getProgramName().trimEnd(), "Hostile");
    EXPECT_EQ("Import SysEx", editing::ApplicationUndoManager::getInstance()->getUndoDescription());
}

TEST_F(SysExFileCommandsTest, ACanceledReadChangesNothing)
{
    const auto file = hostileFile();
    auto* undoManager = editing::ApplicationUndoManager::getInstance();
    const auto couldUndo = undoManager->canUndo();
    ProgressWatcher watcher(true);
    ModalAnswerer answerer{[&watcher](juce::Component& modal) { watcher.watch(modal); }};
    application::SysExFileCommands::importFile(file);
    EXPECT_TRUE(watcher.sawProgressUnderWay);
    EXPECT_EQ(watcher.endStatus, "Canceled.");
    EXPECT_EQ(answerer.getTitles().joinIntoString("|"), "Import SysEx");
    EXPECT_EQ(0, answerer.getNumUnexpected());
    EXPECT_EQ(library().getProgram(42).getProgramName().trimEnd(), "Init Program");
    EXPECT_EQ(undoManager->canUndo(), couldUndo);
    EXPECT_NE("Import SysEx", undoManager->getUndoDescription());
}

// A FIFO is refused at once, in the window as in the tool.
TEST_F(SysExFileCommandsTest, AFifoIsRefusedWithAnError)
{
    const auto fifo = files.file("pipe.syx");
    ASSERT_EQ(::mkfifo(fifo.getFullPathName().toRawUTF8(), 0600), 0);
    juce::String message;
    ModalAnswerer answerer{[&message](juce::Component& modal)
                           {
                               auto* alert = test_support::findChild<ui::AlertDialogComponent>(modal);
                               ASSERT_NE(alert, nullptr);
                               message = alert->getMessageEditor().getText();
                               alert->getButton(0).triggerClick();
                           }};
    answerer.letProgressDialogsRun();
    // Should the read wait on the FIFO after all, a writer that comes and goes ends the wait,
    // so that the test fails rather than hangs.
    std::promise<void> imported;
    std::thread unblocker(
        [path = fifo.getFullPathName().toStdString(), done = imported.get_future()]
        {
            if (done.wait_for(std::chrono::seconds(15)) == std::future_status::timeout)
                ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));
        });
    application::SysExFileCommands::importFile(fifo);
    imported.set_value();
    unblocker.join();
    EXPECT_EQ(answerer.getTitles().joinIntoString("|"), "Error");
    EXPECT_EQ(message,
              "The SysEx file is not a regular file (it is a pipe, a device or a folder) and is not read.");
    EXPECT_EQ(0, answerer.getNumUnexpected());
}
