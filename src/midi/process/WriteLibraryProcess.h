#pragma once

#include "data/LibraryData.h"
#include "file/history/LibraryChanges.h"
#include "midi/process/DeviceCommunicationProcess.h"

namespace midi
{

// Stores the whole library in the synthesizer: programs, favorites (inside the
// synthesizer's own global data) and tunings.
class WriteLibraryProcess : public DeviceCommunicationProcess
{
public:
    explicit WriteLibraryProcess(const data::LibraryData& source);

    int execute() override;
    // The records the synthesizer acknowledged, so a write cut short says which slots it wrote.
    const file::LibraryChanges& getWritten() const { return written; }

private:
    const data::LibraryData& source;
    file::LibraryChanges written;
};

} // namespace midi
