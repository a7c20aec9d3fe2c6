/*
 * Routes the file commands' question and alert to the installed dialogs. When none are installed,
 * it falls back to the edit status and a line on standard output.
 */
#include "application/FileCommandDialogs.h"

#include "editing/DataEditStatus.h"
#include "file/FileErrorCodes.h"

#include <cstdio>

namespace application
{

int FileCommandDialogs::discardCheck()
{
    if (auto* dialogs = getInstalled())
        return dialogs->checkDiscard();
    // With no dialog to ask, a modified library gives 1, so the caller stops instead of
    // discarding.
    return editing::DataEditStatus::getInstance()->isEdited() ? 1 : 0;
}

void FileCommandDialogs::readErrorAlert(int code)
{
    if (auto* dialogs = getInstalled())
        dialogs->showReadErrorAlert(code);
    else
        std::printf("%s\n", file::getReadErrorMessage(code).toRawUTF8());
}

} // namespace application
