/*
 * Replaces the whole library through ReplaceRecordAction, whose target is the library record
 * itself.
 */
#include "editing/SetLibraryDataAction.h"

namespace editing
{

SetLibraryDataAction::SetLibraryDataAction(const data::LibraryData& newLibrary)
    : ReplaceRecordAction(newLibrary)
{
}

data::LibraryData& SetLibraryDataAction::target()
{
    return library();
}

} // namespace editing
