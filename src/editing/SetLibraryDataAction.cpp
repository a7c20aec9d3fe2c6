#include "editing/SetLibraryDataAction.h"

namespace x58147_action
{

SetLibraryDataAction::SetLibraryDataAction(const x58147_data::LibraryData& newLibrary)
    : ReplaceRecordAction(newLibrary)
{
}

x58147_data::LibraryData& SetLibraryDataAction::target()
{
    return library();
}

} // namespace x58147_action
