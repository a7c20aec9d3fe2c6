#pragma once

#include "data/TuningEditCommitter.h"

#include <juce_core/juce_core.h>

namespace x58147_action
{

// Makes every stored tuning edit one undo step ("PasteTuneScale" or
// "PasteTuneOct"). Installed for as long as it lives.
class TuningEditUndoCommitter : public x58147_data::TuningEditCommitter
{
public:
    TuningEditUndoCommitter();
    ~TuningEditUndoCommitter() override;

    void commitTuneScaleEdit(int userScale) override;
    void commitTuneOctEdit(int userOctave) override;

    JUCE_DECLARE_NON_COPYABLE(TuningEditUndoCommitter)
};

} // namespace x58147_action
