/*
 * Commits the current TuneOct edit buffer into one user octave. libraryTune gives the slot that
 * TuningEditAction saves for undo, and store has CurrentTuneOctData fill that slot.
 */
#include "editing/SetTuneOctEditAction.h"

#include "data/LibraryData.h"

namespace x58147_action
{

SetTuneOctEditAction::SetTuneOctEditAction(int number) : TuningEditAction(number) {}

x58147_data::TuneOctData& SetTuneOctEditAction::libraryTune()
{
    return library().getTuneOct(tuningNumber);
}

void SetTuneOctEditAction::store()
{
    x58147_data::CurrentTuneOctData::getInstance()->setTuneOctToTuningList(tuningNumber);
}

} // namespace x58147_action
