#pragma once

#include "midi/process/DeviceCommunicationProcess.h"

namespace midi
{

// Only the opening inquiry: who answers on the ports, before the history is asked
// what it knows of that synthesizer.
class IdentifyProcess : public DeviceCommunicationProcess
{
public:
    // Shown under the title of the operation it opens.
    explicit IdentifyProcess(const char* titleKey);

    int execute() override;
};

} // namespace midi
