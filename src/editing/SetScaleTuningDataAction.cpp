/*
 * Replaces one user scale through ReplaceRecordAction. The target is the library scale at the
 * constructor's number, looked up again on every call.
 */
#include "editing/SetScaleTuningDataAction.h"

#include "data/LibraryData.h"

namespace editing
{

SetScaleTuningDataAction::SetScaleTuningDataAction(int number, const data::ScaleTuningData& newScale)
    : ReplaceRecordAction(newScale), userScale(number)
{
}

data::ScaleTuningData& SetScaleTuningDataAction::target()
{
    return library().getScaleTuning(userScale);
}

} // namespace editing
