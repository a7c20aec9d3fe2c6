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
    return recorder.store(std::move(entry), problem);
}

void RecorderSessionHistory::record(file::HistoryEntry entry)
{
    recorder.record(std::move(entry));
}

std::unique_ptr<file::HistoryState> RecorderSessionHistory::knownState(const juce::String& source,
                                                                       const juce::String& identity)
{
    // Entries still queued belong to the state.
    recorder.waitUntilIdle();
    file::HistoryDatabase database;
    if (!database.open(recorder.getFile()))
        return nullptr;
    return database.knownState(source, identity);
}

} // namespace midi
