#pragma once

#include "file/history/HistoryProblemReporter.h"

#include <juce_events/juce_events.h>

namespace ui
{

// Shows a problem of the sound history in an alert, once the user is not in
// another modal dialog; installed for as long as it lives.
class HistoryProblemAlert : public file::HistoryProblemReporter, private juce::Timer
{
public:
    HistoryProblemAlert();
    ~HistoryProblemAlert() override;

    void reportHistoryProblem(const juce::String& problem) override;

private:
    void timerCallback() override;

    juce::String pending;

    JUCE_DECLARE_NON_COPYABLE(HistoryProblemAlert)
};

} // namespace ui
