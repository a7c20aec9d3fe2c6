#pragma once

#include "base/InstallableHook.h"

namespace data
{

// Stores the current tuning's edit buffer into a user tuning as one undo step
// (transaction "PasteScaleTuning" or "PasteOctaveTuning" with the matching edit action).
// The editing side installs its implementation; without one the edit buffer is
// stored directly, with no undo step.
class TuningEditCommitter : public base::InstallableHook<TuningEditCommitter>
{
public:
    virtual void commitScaleTuningEdit(int userScale) = 0;
    virtual void commitOctaveTuningEdit(int userOctave) = 0;
};

} // namespace data
