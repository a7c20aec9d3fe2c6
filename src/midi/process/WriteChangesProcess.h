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
class WriteChangesProcess : public x58147_midi::DeviceCommunicationProcess
{
public:
    WriteChangesProcess(const x58147_data::LibraryData& source, history::LibraryChanges changes,
                        x58147_data::LibraryData* backup = nullptr);

    int Execute() override;

    // The records the synthesizer acknowledged.
    const history::LibraryChanges& GetWritten() const { return written; }
    // True once the backup holds every program and tuning about to be overwritten.
    bool IsBackedUp() const { return backedUp; }

private:
    const x58147_data::LibraryData& source;
    history::LibraryChanges changes;
    history::LibraryChanges written;
    x58147_data::LibraryData* backup;
    bool backedUp = false;

    int ReceiveBackup();
};

} // namespace midi
