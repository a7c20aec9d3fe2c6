#pragma once

#include "data/LibraryData.h"
#include "midi/process/DeviceCommunicationProcess.h"

#include <vector>

namespace midi
{

// Reads the listed programs (0-199) into the same slots of the destination.
class ReceiveSelectedProgramProcess : public DeviceCommunicationProcess
{
public:
    ReceiveSelectedProgramProcess(std::vector<int> programNumbers, data::LibraryData& destination);

    int execute() override;

private:
    std::vector<int> programNumbers;
    data::LibraryData& destination;
};

} // namespace midi
