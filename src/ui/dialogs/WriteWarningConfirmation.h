#pragma once

#include "midi/communication/WriteConfirmation.h"

#include <juce_core/juce_core.h>

namespace ui
{

// Confirms writes with the write warning dialog; installed for as long as it lives.
class WriteWarningConfirmation : public midi::WriteConfirmation
{
public:
    WriteWarningConfirmation();
    ~WriteWarningConfirmation() override;

    bool confirmWrite(bool keptInHistory, const juce::String& whatIsWritten) override;
    void reportNothingToWrite() override;
    void reportNotKept(const juce::String& problem) override;

    JUCE_DECLARE_NON_COPYABLE(WriteWarningConfirmation)
};

} // namespace ui
