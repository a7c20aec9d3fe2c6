#pragma once

#include "data/LibraryData.h"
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

private:
    const x58147_data::LibraryData& source;
};

} // namespace x58147_midi
