#include "application/QuitRequest.h"

#include "application/FileDiscardChecker.h"
#include "midi/communication/MidiCommunicationManager.h"
#include "midi/device/MidiDeviceManager.h"
#include "ui/AfterModalDialogs.h"
#include "ui/MainWindowManager.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace application
{

namespace
{

constexpr int waitPollMilliseconds = 50;

bool transferRunning()
{
    const auto* manager = midi::MidiCommunicationManager::getInstanceWithoutCreating();
    return manager != nullptr && manager->isBusy();
}

// A question now would be refused, or its answer not followed.
bool mustWait()
{
    return transferRunning() || ui::AfterModalDialogs::modalDialogShowing() ||
           !midi::MidiDeviceManager::isQuitAllowed();
}

void bringModalDialogToFront()
{
    if (auto* modal = juce::Component::getCurrentlyModalComponent())
        modal->getTopLevelComponent()->toFront(true);
}

} // namespace

QuitRequest::QuitRequest(LibraryRecovery& libraryRecovery, std::function<void()> quit,
                         std::function<void(int)> end)
    : recovery(libraryRecovery), quitNow(std::move(quit)), endAtOnce(std::move(end))
{
}

QuitRequest::~QuitRequest()
{
    stopTimer();
}

bool QuitRequest::request(bool systemRequest)
{
    if (ui::AfterModalDialogs::modalDialogShowing())
    {
        bringModalDialogToFront();
        // The question comes when the transfer has ended, with its dialog closed.
        if (transferRunning() && !isTimerRunning())
            startTimer(waitPollMilliseconds);
        return false;
    }

    // This question also answers a request that waits.
    stopTimer();
    if (systemRequest)
        if (auto* windowManager = ui::MainWindowManager::getInstanceWithoutCreating())
            if (auto* window = windowManager->getMainWindow())
                window->toFront(true);

    // Answers the signals that came before it; one that comes while it shows (and did
    // not end the program) gets a question of its own after it.
    const auto answersSignal = signalUnanswered;
    const auto goOn = FileDiscardChecker().check() == FileDiscardChecker::goOn;
    if (answersSignal)
        signalUnanswered = false;
    if (!goOn || !midi::MidiDeviceManager::isQuitAllowed())
        return false;
    // Saved, or given up on purpose.
    recovery.discard();
    quitNow();
    return true;
}

void QuitRequest::signalled(int signalNumber)
{
    // Before anything that waits: the next signal may be SIGKILL.
    recovery.keepCopy();
    if (signalUnanswered)
    {
        endAtOnce(signalNumber);
        return;
    }
    signalUnanswered = true;
    if (!mustWait())
    {
        request(true);
        return;
    }
    bringModalDialogToFront();
    startTimer(waitPollMilliseconds);
}

void QuitRequest::timerCallback()
{
    if (mustWait())
        return;
    request(true);
}

} // namespace application
