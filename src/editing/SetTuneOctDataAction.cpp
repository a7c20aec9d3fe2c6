/*
 * Replaces one user octave's TuneOctData through ReplaceRecordAction. The target is the library's
 * getTuneOct slot at the constructor's number, looked up again on every call.
 */
#include "editing/SetTuneOctDataAction.h"

#include "data/LibraryData.h"

namespace x58147_action
{

SetTuneOctDataAction::SetTuneOctDataAction(int number, const x58147_data::TuneOctData& newOctave)
    : ReplaceRecordAction(newOctave), userOctave(number)
{
}

x58147_data::TuneOctData& SetTuneOctDataAction::target()
{
    return library().getTuneOct(userOctave);
}

} // namespace x58147_action
