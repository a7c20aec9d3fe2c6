/*
 * Shows the progress of a MIDI communication process and how it ended. The first time the dialog
 * becomes visible, it opens the ports if the process uses them and starts the worker thread. A
 * port failure is reported through an async update instead. Process updates refresh the status,
 * the optional detail and the progress, and switch between two heights. When the thread finishes,
 * the window closes with 0 on success; otherwise the dialog shows OK. runCommunicationDialog hosts
 * the dialog modally and maps the outcome to 0 or 1.
 */
#include "ui/dialogs/MidiCommunicationDialog.h"

#include "base/StringTable.h"
#include "midi/device/MidiDeviceManager.h"
#include "ui/FontLibrary.h"
#include "ui/ModalDialogState.h"
#include "ui/dialogs/DialogWithNoCloseButton.h"

#include <cstdio>

namespace ui
{

namespace
{

constexpr int margin = 20;
constexpr int contentWidth = 420;
// The detail sits at 52 to 97, so with it shown the bar moves down from 64 to 114. The button row
// sits 40 below the bar: it ends at 128 of 150, or 178 of 193.
constexpr int barYWithoutDetail = 64;
constexpr int barYWithDetail = 114;
// Bounds how long destruction blocks while an abandoned thread winds down.
constexpr int stopWaitMilliseconds = 2000;

} // namespace

MidiCommunicationDialog::MidiCommunicationDialog(midi::MidiCommunicationProcess& processToRun)
    : process(processToRun)
{
    setName("MidiCommunicationDialog");
    setLookAndFeel(&lookAndFeel);

    statusMessage.setFont(FontLibrary::getInstance()->getFont("MidiCommunicationDialogStatus"));
    statusMessage.setJustificationType(juce::Justification::centredTop);
    addAndMakeVisible(statusMessage);

    detailMessage.setFont(FontLibrary::getInstance()->getFont("MidiCommunicationDialogDetail"));
    detailMessage.setReadOnly(true);
    detailMessage.setMultiLine(true);
    detailMessage.setCaretVisible(false);
    addChildComponent(detailMessage);

    progressBar.setName("ProgressBar");
    addAndMakeVisible(progressBar);

    cancelButton.setButtonText(base::StringTable::text("CommonCancel"));
    cancelButton.addListener(this);
    addChildComponent(cancelButton);
    // The Cancel button is shown only for processes that can be cancelled. The OK button stays
    // hidden until showOkButton.
    cancelButton.setVisible(process.isCancelable());

    button.addListener(this);
    addChildComponent(button);

    thread = std::make_unique<midi::MidiCommunicationThread>(process);
    thread->addListener(this);
    // The dialog listens to both the thread and the process; the destructor removes both before
    // tearing the thread down.
    process.addListener(this);

    setSize(dialogWidth, heightWithoutDetail);
}

MidiCommunicationDialog::~MidiCommunicationDialog()
{
    process.removeListener(this);
    thread->removeListener(this);
    // Drops a port-failure update still queued, so handleAsyncUpdate cannot run on a dialog being
    // destroyed.
    cancelPendingUpdate();
    if (thread->isThreadRunning())
    {
        thread->abandon();
        if (!thread->waitForThreadToExit(stopWaitMilliseconds))
            std::printf("cannot stop MIDI communication thread.\n");
    }
    thread.reset();
    setLookAndFeel(nullptr);
}

void MidiCommunicationDialog::visibilityChanged()
{
    // The started flag makes hiding and showing the dialog again never start a second run.
    if (!started && isVisible())
        start();
}

void MidiCommunicationDialog::start()
{
    started = true;
    // A thread that cannot start ends the run with its error, which the dialog shows.
    if (!process.usesPorts() || midi::MidiDeviceManager::getInstance()->openPorts())
        thread->start();
    else
        triggerAsyncUpdate();
}

void MidiCommunicationDialog::handleAsyncUpdate()
{
    // This path is reached only from start when the ports would not open, so the status shows that
    // failure and the detail is cleared.
    statusMessage.setText(midi::MidiDeviceManager::getInstance()->describeOpenFailure(),
                          juce::dontSendNotification);
    detailMessage.setText({}, false);
    detailMessage.setVisible(false);
    showOkButton();
    setHeightFor(false);
}

void MidiCommunicationDialog::onProcessUpdated()
{
    progress = process.getProgress();
    statusMessage.setText(process.getMessageText(), juce::dontSendNotification);
    const auto detail = process.getDetailText();
    detailMessage.setText(detail, false);
    detailMessage.setVisible(detail.isNotEmpty());
    // Showing a detail switches to the 193 height; an empty detail switches back to 150.
    setHeightFor(detail.isNotEmpty());
}

void MidiCommunicationDialog::onThreadFinished()
{
    // The last texts may still be waiting in the process's own update.
    onProcessUpdated();
    // The process decides success from the thread's result.
    succeeded = process.isSucceeded(thread->getResult());
    if (succeeded)
    {
        // Success closes the window with 0 without waiting for the user; failure leaves the dialog
        // open with OK.
        if (auto* window = findParentComponentOfClass<juce::DocumentWindow>())
            window->exitModalState(0);
        return;
    }
    showOkButton();
}

void MidiCommunicationDialog::showOkButton()
{
    button.setButtonText(base::StringTable::text("CommonOK"));
    button.setVisible(true);
    button.setEnabled(true);
    cancelButton.setVisible(false);
}

void MidiCommunicationDialog::setHeightFor(bool withDetail)
{
    const auto height = withDetail ? heightWithDetail : heightWithoutDetail;
    // A new size lays the dialog out; the same size still needs it for the detail shown or hidden.
    if (getHeight() != height)
        setSize(dialogWidth, height);
    else
        resized();
}

void MidiCommunicationDialog::resized()
{
    statusMessage.setBounds(margin, 24, contentWidth, 40);
    const auto withDetail = detailMessage.isVisible();
    if (withDetail)
        detailMessage.setBounds(margin, 52, contentWidth, 45);
    const auto barY = withDetail ? barYWithDetail : barYWithoutDetail;
    progressBar.setBounds(margin, barY, contentWidth, 24);
    // Cancel and OK share one slot; showOkButton hides Cancel, so only one of them is seen.
    cancelButton.setBounds(352, barY + 40, 88, 24);
    button.setBounds(352, barY + 40, 88, 24);
}

void MidiCommunicationDialog::buttonClicked(juce::Button* clicked)
{
    if (clicked == &cancelButton)
    {
        // Cancel is disabled after one click; the thread's end later reaches onThreadFinished,
        // which shows OK.
        cancelButton.setEnabled(false);
        thread->cancel();
        return;
    }
    if (clicked == &button)
        if (auto* window = findParentComponentOfClass<juce::DocumentWindow>())
            window->exitModalState(succeeded ? 0 : 1);
}

int runCommunicationDialog(const juce::String& title, midi::MidiCommunicationProcess& process)
{
    // The guard is held for the whole modal run.
    const ModalDialogState::ScopedGuard guard;
    MidiCommunicationDialog dialog(process);
    // The window background follows the device manager's member code: 8 gives 0xFF333333, and
    // anything else gives white.
    const auto dark = midi::MidiDeviceManager::getInstance()->getMemberCode() == 8;
    DialogWithNoCloseButton window(title, juce::Colour(dark ? 0xFF333333 : 0xFFFFFFFF));
    // The window resizes to the dialog's current size, which centreWithSize then keeps.
    window.setContentNonOwned(&dialog, true);
    window.centreWithSize(window.getWidth(), window.getHeight());
    window.setVisible(true);
    const auto result = window.runModalLoop();
    // Detaches the stack-held dialog, which the window does not own, before both go out of scope.
    window.clearContentComponent();
    // A 0 from the modal loop alone is not enough; the dialog must also report success.
    return result == 0 && dialog.isSucceeded() ? 0 : 1;
}

} // namespace ui
