#pragma once

#include "file/history/HistoryDatabase.h"

namespace midi
{

// The sound history as a synthesizer session needs it: the window's goes through
// its recorder, the tool's writes over its own connection.
class SessionHistory
{
public:
    virtual ~SessionHistory() = default;

    // Stores the entry and returns once it is committed: false, with `problem` saying
    // why, when it was not. Called from the communication thread too.
    virtual bool store(file::HistoryEntry entry, juce::String& problem) = 0;
    // Keeps the entry without waiting for it; a problem is reported by the history itself.
    virtual void record(file::HistoryEntry entry) = 0;
    // What the history knows of the synthesizer on that port with that identity; null
    // when it knows nothing of it or cannot be read.
    virtual std::unique_ptr<file::HistoryState> knownState(const juce::String& source,
                                                           const juce::String& identity) = 0;
};

} // namespace midi
