#pragma once

#include "base/InstallableHook.h"

#include <juce_core/juce_core.h>

namespace file
{

// Shows the user a problem of the history (a locked, full, read-only or damaged
// database). The program installs an alert; called on the message thread.
class HistoryProblemReporter : public base::InstallableHook<HistoryProblemReporter>
{
public:
    virtual void reportHistoryProblem(const juce::String& problem) = 0;
};

} // namespace file
