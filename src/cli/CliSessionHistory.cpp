#include "cli/CliSessionHistory.h"

#include "cli/CliHistory.h"

namespace cli
{

CliSessionHistory::CliSessionHistory(std::ostream& errors) : err(errors) {}

bool CliSessionHistory::store(file::HistoryEntry entry, juce::String& problem)
{
    return CliHistory::record(std::move(entry), err, &problem);
}

void CliSessionHistory::record(file::HistoryEntry entry)
{
    CliHistory::record(std::move(entry), err);
}

std::unique_ptr<file::HistoryState> CliSessionHistory::knownState(const juce::String& source,
                                                                  const juce::String& identity)
{
    return CliHistory::knownState(source, identity, err);
}

} // namespace cli
