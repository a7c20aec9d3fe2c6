/*
 * Commits the current TuneScale edit buffer into one user scale. libraryTune gives the slot that
 * TuningEditAction saves for undo, and store has CurrentTuneScaleData fill that numbered slot.
 */
#include "editing/SetTuneScaleEditAction.h"

#include "data/LibraryData.h"

namespace x58147_action
{

SetTuneScaleEditAction::SetTuneScaleEditAction(int number) : TuningEditAction(number) {}

x58147_data::TuneScaleData& SetTuneScaleEditAction::libraryTune()
{
    return library().getTuneScale(tuningNumber);
}

void SetTuneScaleEditAction::store()
{
    x58147_data::CurrentTuneScaleData::getInstance()->setTuneScaleToTuningList(tuningNumber);
}

} // namespace x58147_action
