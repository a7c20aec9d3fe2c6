#pragma once

#include "data/LibraryData.h"
#include "midi/process/DeviceCommunicationProcess.h"

namespace midi
{

// Reads the whole memory of the synthesizer into the destination.
class ReceiveLibraryProcess : public DeviceCommunicationProcess
{
public:
    explicit ReceiveLibraryProcess(data::LibraryData& destination,
                                   const char* titleKey = "ConnectionReceiveLibraryTitle",
                                   const char* statusKey = "CommunicationProcessReceiveLibrary");

    int execute() override;

private:
    data::LibraryData& destination;
};

} // namespace midi
