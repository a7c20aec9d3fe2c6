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

constexpr int transferPollMilliseconds = 50;

bool transferRunning()
{
    const auto* manager = midi::MidiCommunicationManager::getInstanceWithoutCreating();
    return manager != nullptr && manager->isBusy();
}

void bringModalDialogToFront()
{
    if (auto* modal = juce::Component::getCurrentlyModalComponent())
        modal->getTopLevelComponent()->toFront(true);
}

} // namespace

QuitRequest::QuitRequest(std::function<void()> quit) : quitNow(std::move(quit)) {}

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
            startTimer(transferPollMilliseconds);
        return false;
    }

    if (systemRequest)
        if (auto* windowManager = ui::MainWindowManager::getInstanceWithoutCreating())
            if (auto* window = windowManager->getMainWindow())
                window->toFront(true);

    if (FileDiscardChecker().check() != FileDiscardChecker::goOn || !midi::MidiDeviceManager::isQuitAllowed())
        return false;
    quitNow();
    return true;
}

void QuitRequest::timerCallback()
{
    if (transferRunning() || ui::AfterModalDialogs::modalDialogShowing())
        return;
    stopTimer();
    request(true);
}

} // namespace application
