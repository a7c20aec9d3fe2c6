#pragma once

#include "data/LibraryData.h"
#include "midi/process/DeviceCommunicationProcess.h"

#include <vector>

namespace x58147_midi
{

// Reads the listed programs (0-199) into the same slots of the destination.
class ReceiveSelectedProgramProcess : public DeviceCommunicationProcess
{
public:
    ReceiveSelectedProgramProcess(std::vector<int> programNumbers, x58147_data::LibraryData& destination);

    int Execute() override;

private:
    std::vector<int> programNumbers;
    x58147_data::LibraryData& destination;
};

} // namespace x58147_midi
