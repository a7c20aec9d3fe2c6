#pragma once

#include "base/InstallableHook.h"

namespace x58147_data
{

// Stores the current tuning's edit buffer into a user tuning as one undo step
// (transaction "PasteTuneScale" or "PasteTuneOct" with the matching edit action).
// The editing side installs its implementation; without one the edit buffer is
// stored directly, with no undo step.
class TuningEditCommitter : public InstallableHook<TuningEditCommitter>
{
public:
    virtual void commitTuneScaleEdit(int userScale) = 0;
    virtual void commitTuneOctEdit(int userOctave) = 0;
};

} // namespace x58147_data
