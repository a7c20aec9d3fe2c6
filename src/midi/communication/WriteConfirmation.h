#pragma once

#include "base/InstallableHook.h"

#include <juce_core/juce_core.h>

namespace midi
{

// Asks the user before anything is written to the synthesizer. The user
// interface installs it; without it nothing is written while warnings are on.
class WriteConfirmation : public base::InstallableHook<WriteConfirmation>
{
public:
    // True when the user accepted; false when refused or another modal dialog is showing.
    // keptInHistory: the synthesizer's memory is received into the history before the write.
    // whatIsWritten, when given, lists the records that will be written.
    virtual bool confirmWrite(bool keptInHistory, const juce::String& whatIsWritten) = 0;
    // Write Changes found the synthesizer holding the library already.
    virtual void reportNothingToWrite() = 0;
    // Nothing was written: the synthesizer's memory could not be kept in the history first.
    virtual void reportNotKept(const juce::String& problem) = 0;
};

} // namespace midi
