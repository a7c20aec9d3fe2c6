/*
 * Commits the current scale's edit buffer into one user scale. libraryTune gives the library slot
 * that TuningEditAction saves for undo, and store asks the current scale tuning to fill that slot.
 */
#include "editing/SetScaleTuningEditAction.h"

#include "data/LibraryData.h"

namespace editing
{

SetScaleTuningEditAction::SetScaleTuningEditAction(int number) : TuningEditAction(number) {}

data::ScaleTuningData& SetScaleTuningEditAction::libraryTune()
{
    return library().getScaleTuning(tuningNumber);
}

void SetScaleTuningEditAction::store()
{
    data::CurrentScaleTuningData::getInstance()->setScaleTuningToTuningList(tuningNumber);
}

} // namespace editing
