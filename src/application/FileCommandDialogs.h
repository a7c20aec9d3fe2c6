#pragma once

#include "base/InstallableHook.h"

namespace application
{

// The question and the alert of the file commands, which need the main
// window's dialogs; the window installs them for as long as it lives.
class FileCommandDialogs : public base::InstallableHook<FileCommandDialogs>
{
public:
    // The unsaved-changes question: 0 when the caller may go on, 1 when the user
    // cancelled or saving failed, 2 for any other answer.
    virtual int checkDiscard() = 0;
    // One alert with the message of a read error code.
    virtual void showReadErrorAlert(int code) = 0;

    // Through the installed dialogs. Without them, unsaved changes are never
    // thrown away (1 while the library is modified) and the error is printed.
    static int discardCheck();
    static void readErrorAlert(int code);
};

} // namespace application
