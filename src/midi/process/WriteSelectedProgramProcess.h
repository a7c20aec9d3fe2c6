#pragma once

#include "data/LibraryData.h"
#include "midi/process/DeviceCommunicationProcess.h"

#include <vector>

namespace midi
{

// Stores the listed programs (0-199) of the library, in list order.
class WriteSelectedProgramProcess : public DeviceCommunicationProcess
{
public:
    WriteSelectedProgramProcess(std::vector<int> programNumbers, const data::LibraryData& source);

    int execute() override;

private:
    std::vector<int> programNumbers;
    const data::LibraryData& source;
};

} // namespace midi
