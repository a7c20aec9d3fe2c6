/*
 * Shows a reported history problem in an OK alert on a timer instead of inside the reporting call.
 * If the launcher cannot show the alert, the timer retries every half second and keeps the text.
 * The reporter is installed for the object's lifetime.
 */
#include "ui/dialogs/HistoryProblemAlert.h"

#include "base/StringTable.h"
#include "ui/dialogs/AlertDialogComponent.h"
#include "ui/dialogs/ModalDialogLauncher.h"

namespace ui
{

namespace
{
constexpr int retryMilliseconds = 500;
} // namespace

HistoryProblemAlert::HistoryProblemAlert()
{
    install(this);
}

HistoryProblemAlert::~HistoryProblemAlert()
{
    uninstall(this);
    // uninstall comes first, so no new report can restart the timer after it is stopped.
    stopTimer();
}

void HistoryProblemAlert::reportHistoryProblem(const juce::String& problem)
{
    // A report that arrives before the timer fires replaces the earlier pending text; only the
    // latest one is shown.
    pending = problem;
    startTimer(1);
}

void HistoryProblemAlert::timerCallback()
{
    stopTimer();
    const auto* resource = base::StringTable::getInstance();
    AlertDialogComponent alert(AlertDialogComponent::kindOk,
                               resource->getLocalizedText("HistoryProblemMessage") + "\n" + pending);
    // The pending text is cleared only once the alert has actually been shown.
    if (ModalDialogLauncher::show(resource->getLocalizedText("CommonErrorDialogTitle"), alert))
        pending.clear();
    else
        startTimer(retryMilliseconds);
}

} // namespace ui
