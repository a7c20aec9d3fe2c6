/*
 * Commits the current octave's edit buffer into one user octave. libraryTune gives the library
 * slot that TuningEditAction saves for undo, and store asks the current octave tuning to put its
 * buffer into that slot.
 */
#include "editing/SetOctaveTuningEditAction.h"

#include "data/LibraryData.h"

namespace editing
{

SetOctaveTuningEditAction::SetOctaveTuningEditAction(int number) : TuningEditAction(number) {}

data::OctaveTuningData& SetOctaveTuningEditAction::libraryTune()
{
    return library().getOctaveTuning(tuningNumber);
}

void SetOctaveTuningEditAction::store()
{
    data::CurrentOctaveTuningData::getInstance()->setOctaveTuningToTuningList(tuningNumber);
}

} // namespace editing
