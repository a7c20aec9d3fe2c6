#pragma once

#include "data/LibraryData.h"
#include "midi/process/DeviceCommunicationProcess.h"

#include <vector>

namespace x58147_midi
{

// Stores the listed programs (0-199) of the library, in list order.
class WriteSelectedProgramProcess : public DeviceCommunicationProcess
{
public:
    WriteSelectedProgramProcess(std::vector<int> programNumbers, const x58147_data::LibraryData& source);

    int Execute() override;

private:
    std::vector<int> programNumbers;
    const x58147_data::LibraryData& source;
};

} // namespace x58147_midi
