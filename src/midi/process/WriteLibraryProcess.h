#pragma once

#include "data/LibraryData.h"
#include "file/history/LibraryChanges.h"
#include "midi/process/DeviceCommunicationProcess.h"

namespace x58147_midi
{

// Stores the whole library in the synthesizer: programs, favorites (inside the
// synthesizer's own global data) and tunings.
class WriteLibraryProcess : public DeviceCommunicationProcess
{
public:
    explicit WriteLibraryProcess(const x58147_data::LibraryData& source);

    int Execute() override;
    // The records the synthesizer acknowledged, so a write cut short says which slots it wrote.
    const history::LibraryChanges& GetWritten() const { return written; }

private:
    const x58147_data::LibraryData& source;
    history::LibraryChanges written;
};

} // namespace x58147_midi
