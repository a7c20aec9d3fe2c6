#include "application/FileCommandDialogs.h"

#include "editing/DataEditStatus.h"
#include "file/FileErrorCodes.h"

#include <cstdio>

namespace x58147_application
{

int FileCommandDialogs::discardCheck()
{
    if (auto* dialogs = getInstalled())
        return dialogs->checkDiscard();
    return application::DataEditStatus::getInstance()->isEdited() ? 1 : 0;
}

void FileCommandDialogs::readErrorAlert(int code)
{
    if (auto* dialogs = getInstalled())
        dialogs->showReadErrorAlert(code);
    else
        std::printf("%s\n", x58147_file::getReadErrorMessage(code).toRawUTF8());
}

} // namespace x58147_application
