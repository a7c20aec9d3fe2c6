#pragma once

#include "file/history/LibraryChanges.h"
#include "midi/process/DeviceCommunicationProcess.h"

#include <functional>

namespace midi
{

// Writes only the listed records of the library: programs by number, the favorites
// (inside the synthesizer's own global data), then the user scales and octaves.
// What reached the synthesizer is kept, so a write cut short says which slots it wrote.
// Given a keeper, it first receives the programs and tunings it will overwrite and
// hands them to it on the communication thread: nothing is written unless all of them
// arrived and the keeper took them.
class WriteChangesProcess : public DeviceCommunicationProcess
{
public:
    // Given the received records in the slots about to be overwritten and the identity of
    // the synthesizer they came from; false, with the problem, when it could not keep them.
    using BackupKeeper = std::function<bool(const data::LibraryData& backup, const juce::String& identity,
                                            juce::String& problem)>;

    WriteChangesProcess(const data::LibraryData& source, file::LibraryChanges changes,
                        BackupKeeper keepBackup = nullptr);

    int execute() override;

    // The records the synthesizer acknowledged.
    const file::LibraryChanges& getWritten() const { return written; }

private:
    const data::LibraryData& source;
    file::LibraryChanges changes;
    file::LibraryChanges written;
    BackupKeeper keepBackup;

    int receiveBackup();
};

} // namespace midi
