#pragma once

#include "file/history/LibraryChanges.h"
#include "midi/process/DeviceCommunicationProcess.h"

namespace midi
{

// Writes only the listed records of the library: programs by number, the favorites
// (inside the synthesizer's own global data), then the user scales and octaves.
// What reached the synthesizer is kept, so a write cut short says which slots it wrote.
class WriteChangesProcess : public x58147_midi::DeviceCommunicationProcess
{
public:
    WriteChangesProcess(const x58147_data::LibraryData& source, history::LibraryChanges changes);

    int Execute() override;

    // The records the synthesizer acknowledged.
    const history::LibraryChanges& GetWritten() const { return written; }

private:
    const x58147_data::LibraryData& source;
    history::LibraryChanges changes;
    history::LibraryChanges written;
};

} // namespace midi
