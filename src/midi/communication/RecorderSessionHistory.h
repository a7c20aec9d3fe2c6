#pragma once

#include "midi/communication/SessionHistory.h"

namespace file
{
class HistoryRecorder;
}

namespace midi
{

// The window's history for its synthesizer session: entries go through the
// recorder's worker, in the order they were made; the known state is read over a
// connection of its own once the recorder has written what it holds.
class RecorderSessionHistory : public SessionHistory
{
public:
    explicit RecorderSessionHistory(file::HistoryRecorder& recorder);

    bool store(file::HistoryEntry entry, juce::String& problem) override;
    void record(file::HistoryEntry entry) override;
    std::unique_ptr<file::HistoryState> knownState(const juce::String& source,
                                                   const juce::String& identity) override;

private:
    file::HistoryRecorder& recorder;
};

} // namespace midi
