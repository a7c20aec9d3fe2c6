#pragma once

#include "base/InstallableHook.h"

namespace x58147_midi
{

// Asks the user before anything is written to the synthesizer. The user
// interface installs it; without it nothing is written while warnings are on.
class WriteConfirmation : public InstallableHook<WriteConfirmation>
{
public:
    // True when the user accepted; false when refused or another modal dialog is showing.
    // keptInHistory: the synthesizer's memory is in the history before the write.
    virtual bool ConfirmWrite(bool keptInHistory) = 0;
};

} // namespace x58147_midi
