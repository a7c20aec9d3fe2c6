/*
 * Adapts the tool's CliHistory to the session history interface, passing each call through with
 * the error stream given at construction. Only store hands back a problem text on failure; record
 * drops the outcome.
 */
#include "cli/CliSessionHistory.h"

#include "cli/CliHistory.h"

namespace cli
{

CliSessionHistory::CliSessionHistory(CliHistory& cliHistory, std::ostream& errors)
    : history(cliHistory), err(errors)
{
}

bool CliSessionHistory::store(file::HistoryEntry entry, juce::String& problem)
{
    return history.record(std::move(entry), err, &problem);
}

void CliSessionHistory::record(file::HistoryEntry entry)
{
    history.record(std::move(entry), err);
}

std::unique_ptr<file::HistoryState> CliSessionHistory::knownState(const juce::String& source,
                                                                  const juce::String& identity)
{
    return history.knownState(source, identity, err);
}

} // namespace cli
