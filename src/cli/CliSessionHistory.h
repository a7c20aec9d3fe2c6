#pragma once

#include "midi/communication/SessionHistory.h"

#include <iosfwd>

namespace cli
{

class CliHistory;

// The tool's history for its synthesizer session: every entry is written at once
// over the command's connection; a problem is a warning line.
class CliSessionHistory : public midi::SessionHistory
{
public:
    CliSessionHistory(CliHistory& history, std::ostream& err);

    bool store(file::HistoryEntry entry, juce::String& problem) override;
    void record(file::HistoryEntry entry) override;
    std::unique_ptr<file::HistoryState> knownState(const juce::String& source,
                                                   const juce::String& identity) override;

private:
    CliHistory& history;
    std::ostream& err;
};

} // namespace cli
