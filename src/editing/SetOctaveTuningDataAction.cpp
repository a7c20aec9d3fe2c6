/*
 * Replaces one user octave through ReplaceRecordAction. The target is the library octave at the
 * constructor's number, looked up again on every call.
 */
#include "editing/SetOctaveTuningDataAction.h"

#include "data/LibraryData.h"

namespace editing
{

SetOctaveTuningDataAction::SetOctaveTuningDataAction(int number, const data::OctaveTuningData& newOctave)
    : ReplaceRecordAction(newOctave), userOctave(number)
{
}

data::OctaveTuningData& SetOctaveTuningDataAction::target()
{
    return library().getOctaveTuning(userOctave);
}

} // namespace editing
