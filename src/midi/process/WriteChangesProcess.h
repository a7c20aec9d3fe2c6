#pragma once

#include "file/history/LibraryChanges.h"
#include "midi/process/DeviceCommunicationProcess.h"

namespace midi
{

// Writes only the listed records of the library: programs by number, the favorites
// (inside the synthesizer's own global data), then the user scales and octaves.
// What reached the synthesizer is kept, so a write cut short says which slots it wrote.
// Given a backup library, it first receives the programs and tunings it will
// overwrite into it, and writes nothing unless all of them arrived.
class WriteChangesProcess : public DeviceCommunicationProcess
{
public:
    WriteChangesProcess(const data::LibraryData& source, file::LibraryChanges changes,
                        data::LibraryData* backup = nullptr);

    int execute() override;

    // The records the synthesizer acknowledged.
    const file::LibraryChanges& getWritten() const { return written; }
    // True once the backup holds every program and tuning about to be overwritten.
    bool isBackedUp() const { return backedUp; }

private:
    const data::LibraryData& source;
    file::LibraryChanges changes;
    file::LibraryChanges written;
    data::LibraryData* backup;
    bool backedUp = false;

    int receiveBackup();
};

} // namespace midi
