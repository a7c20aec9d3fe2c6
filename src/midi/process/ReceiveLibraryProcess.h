#pragma once

#include "data/LibraryData.h"
#include "midi/process/DeviceCommunicationProcess.h"

namespace x58147_midi
{

// Reads the whole memory of the synthesizer into the destination.
class ReceiveLibraryProcess : public DeviceCommunicationProcess
{
public:
    explicit ReceiveLibraryProcess(x58147_data::LibraryData& destination);

    int Execute() override;

private:
    x58147_data::LibraryData& destination;
};

} // namespace x58147_midi
