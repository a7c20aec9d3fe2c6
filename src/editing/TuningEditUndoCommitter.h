#pragma once

#include "data/TuningEditCommitter.h"

#include <juce_core/juce_core.h>

namespace editing
{

// Makes every stored tuning edit one undo step ("PasteScaleTuning" or
// "PasteOctaveTuning"). Installed for as long as it lives.
class TuningEditUndoCommitter : public data::TuningEditCommitter
{
public:
    TuningEditUndoCommitter();
    ~TuningEditUndoCommitter() override;

    void commitScaleTuningEdit(int userScale) override;
    void commitOctaveTuningEdit(int userOctave) override;

    JUCE_DECLARE_NON_COPYABLE(TuningEditUndoCommitter)
};

} // namespace editing
