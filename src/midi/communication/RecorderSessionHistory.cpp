#include "midi/communication/RecorderSessionHistory.h"

#include "file/history/HistoryRecorder.h"

namespace midi
{

RecorderSessionHistory::RecorderSessionHistory(file::HistoryRecorder& historyRecorder)
    : recorder(historyRecorder)
{
}

bool RecorderSessionHistory::store(file::HistoryEntry entry, juce::String& problem)
{
    const auto stored = recorder.store(std::move(entry));
    problem = stored.problem;
    return stored.committed;
}

void RecorderSessionHistory::record(file::HistoryEntry entry)
{
    recorder.record(std::move(entry));
}

std::unique_ptr<file::HistoryState> RecorderSessionHistory::knownState(const juce::String& source,
                                                                       const juce::String& identity)
{
    // Entries still queued belong to the state; without them it is not known (the recorder
    // says why), and the memory is received instead.
    if (!recorder.waitUntilIdle())
        return nullptr;
    file::HistoryDatabase database;
    if (!database.open(recorder.getFile()))
        return nullptr;
    return database.knownState(source, identity);
}

} // namespace midi
