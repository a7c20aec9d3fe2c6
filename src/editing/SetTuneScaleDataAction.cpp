/*
 * Replaces one user scale's TuneScaleData through ReplaceRecordAction. The target is the library's
 * getTuneScale slot at the constructor's number, looked up again on every call.
 */
#include "editing/SetTuneScaleDataAction.h"

#include "data/LibraryData.h"

namespace x58147_action
{

SetTuneScaleDataAction::SetTuneScaleDataAction(int number, const x58147_data::TuneScaleData& newScale)
    : ReplaceRecordAction(newScale), userScale(number)
{
}

x58147_data::TuneScaleData& SetTuneScaleDataAction::target()
{
    return library().getTuneScale(userScale);
}

} // namespace x58147_action
