/*
 * Tests the modal dialog that runs a MIDI communication process. A success closes by itself and
 * returns 0; a failure shows a status text, an optional detail text and an OK button, and returns
 * 1 once OK is pressed. Because runCommunicationDialog blocks in its modal loop, each failing test
 * first calls pressOkWhenShown, whose timer polls for the dialog on the desktop, records its
 * children by component name and clicks OK. Without an X display the tests skip before the device
 * fixture is set up.
 */
#include "ui/dialogs/MidiCommunicationDialog.h"
#include "midi/DeviceProcessFixture.h"
#include "midi/protocol/ProgramDataReceiver.h"
#include "ui/ModalDialogState.h"
#include "ui/dialogs/DialogWithNoCloseButton.h"

#include <functional>

namespace
{

// Ends with a fixed code and its texts, as a real process does.
class FixedResultProcess : public midi::MidiCommunicationProcess
{
public:
    FixedResultProcess(int resultCode, bool cancelable) : code(resultCode), canCancel(cancelable) {}
    int execute() override
    {
        setProgress(0.5f);
        // Code 0 returns success without reporting anything; any other code goes through
        // reportResult, which supplies the texts the dialog shows.
        return code == 0 ? 0 : reportResult(code);
    }
    juce::String getTitle() const override { return "Test"; }
    bool isCancelable() const override { return canCancel; }

private:
    int code;
    bool canCancel;
};

// Waits for an answer to a program request that never comes, at full time-outs.
class SilentRequestProcess : public midi::MidiCommunicationProcess
{
public:
    // The peer's script in the thread test sends no reply, so this call sits in its wait until the
    // dialog's thread is stopped.
    int execute() override { return midi::ProgramDataReceiver(0).receive(0); }
    juce::String getTitle() const override { return {}; }
    bool isCancelable() const override { return true; }
};

// Searches direct children only and returns the first match by name, or nullptr if there is none.
juce::Component* child(juce::Component& parent, const juce::String& name)
{
    for (auto* c : parent.getChildren())
        if (c->getName() == name)
            return c;
    return nullptr;
}

// Returns the content of the first DialogWithNoCloseButton on the desktop, or nullptr if there is
// no such window or its content is another type.
ui::MidiCommunicationDialog* showingDialog()
{
    for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
        if (auto* window =
                dynamic_cast<ui::DialogWithNoCloseButton*>(juce::Desktop::getInstance().getComponent(i)))
            return dynamic_cast<ui::MidiCommunicationDialog*>(window->getContentComponent());
    return nullptr;
}

struct Snapshot
{
    juce::String status, detail;
    bool detailVisible = false, okVisible = false, cancelVisible = false, modal = false;
    int width = 0, height = 0;
};

// Once the dialog shows its OK button, records what it shows and presses OK.
void pressOkWhenShown(Snapshot& snapshot, int attemptsLeft = 500)
{
    // Retries every 10 ms, at most 500 times. The lambda holds the snapshot by reference, so the
    // snapshot must outlive the blocking runCommunicationDialog call that follows.
    juce::Timer::callAfterDelay(
        10,
        [&snapshot, attemptsLeft]
        {
            auto* dialog = showingDialog();
            auto* ok = dialog != nullptr ? dynamic_cast<juce::Button*>(child(*dialog, "Button")) : nullptr;
            // The OK button stays hidden while the process runs, so a visible button means the
            // result is on screen.
            if (ok == nullptr || !ok->isVisible())
            {
                if (attemptsLeft > 0)
                    pressOkWhenShown(snapshot, attemptsLeft - 1);
                return;
            }
            snapshot.status = dynamic_cast<juce::Label*>(child(*dialog, "StatusMessage"))->getText();
            auto* detail = dynamic_cast<juce::TextEditor*>(child(*dialog, "DetailMessage"));
            snapshot.detail = detail->getText();
            snapshot.detailVisible = detail->isVisible();
            snapshot.okVisible = ok->isVisible() && ok->getButtonText() == "OK";
            snapshot.cancelVisible = child(*dialog, "CancelButton")->isVisible();
            // This is read while the dialog is still up, so a failing run expects it to be true.
            snapshot.modal = ui::ModalDialogState::getInstance()->isModalDialogShowing();
            snapshot.width = dialog->getWidth();
            snapshot.height = dialog->getHeight();
            // Clicking OK ends the modal loop, which lets runCommunicationDialog return 1.
            ok->triggerClick();
        });
}

class MidiCommunicationDialogTest : public test_support::DeviceProcessFixture
{
protected:
    void SetUp() override
    {
        if (juce::SystemStats::getEnvironmentVariable("DISPLAY", {}).isEmpty())
            GTEST_SKIP() << "needs an X display";
        DeviceProcessFixture::SetUp();
    }
};

} // namespace

TEST_F(MidiCommunicationDialogTest, SuccessClosesWithoutAClick)
{
    FixedResultProcess process(0, true);
    // No button is ever pressed here, so returning at all shows that success closes the dialog by
    // itself.
    EXPECT_EQ(ui::runCommunicationDialog("Test", process), 0);
    EXPECT_FALSE(ui::ModalDialogState::getInstance()->isModalDialogShowing());
}

TEST_F(MidiCommunicationDialogTest, FailureShowsItsTextsUntilOk)
{
    struct Case
    {
        int code;
        const char* status;
        const char* detail;
        int height;
    };
    const Case cases[] = {
        {3, "Timeout.", "Please check the MIDI port settings in the Librarian.", 193},
        {5, "Failed to communicate with the selvarine.", "", 150},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.code);
        FixedResultProcess process(c.code, false);
        Snapshot shown;
        pressOkWhenShown(shown);
        EXPECT_EQ(ui::runCommunicationDialog("Test", process), 1);
        EXPECT_EQ(shown.status, c.status);
        EXPECT_EQ(shown.detail, c.detail);
        EXPECT_EQ(shown.detailVisible, c.height == 193);
        EXPECT_TRUE(shown.okVisible);
        EXPECT_FALSE(shown.cancelVisible);
        EXPECT_TRUE(shown.modal);
        EXPECT_EQ(shown.width, 460);
        EXPECT_EQ(shown.height, c.height);
    }
}

TEST_F(MidiCommunicationDialogTest, PortsThatCannotOpenShowThePortError)
{
    // Even with a process that would succeed, an input port that cannot be opened makes the dialog
    // show the port error and return 1.
    midi::MidiDeviceManager::getInstance()->closePorts();
    midi::MidiDeviceManager::getInstance()->setMidiInPortName("no such port");
    FixedResultProcess process(0, true);
    Snapshot shown;
    pressOkWhenShown(shown);
    EXPECT_EQ(ui::runCommunicationDialog("Test", process), 1);
    EXPECT_EQ(shown.status, "Failed to open the MIDI port.");
    EXPECT_FALSE(shown.cancelVisible);
    EXPECT_EQ(shown.height, 150);
}

TEST_F(MidiCommunicationDialogTest, DestroyingTheDialogStopsItsThreadQuickly)
{
    // Full time-outs make the silent request wait far longer than the 2-second limit below, so a
    // quick teardown must come from stopping the thread.
    midi::MidiCommunicationTask::setTimeoutScale(1.0);
    peer->setScript([](const auto&, int, auto)
                    { return std::vector<test_support::SocketSelvarinePeer::Message>{}; });
    SilentRequestProcess process;
    auto dialog = std::make_unique<ui::MidiCommunicationDialog>(process);
    dialog->setVisible(true);
    // Waiting until the peer has seen the request ensures the thread is inside its wait when the
    // dialog is destroyed.
    ASSERT_TRUE(test_support::pumpUntil([&] { return !peer->received().empty(); }));
    const auto start = juce::Time::getMillisecondCounter();
    dialog.reset();
    EXPECT_LT(juce::Time::getMillisecondCounter() - start, 2000u);
}
