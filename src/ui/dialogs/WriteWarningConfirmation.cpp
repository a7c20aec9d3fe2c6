#include "ui/dialogs/WriteWarningConfirmation.h"

#include "base/CQJEResource.h"
#include "ui/dialogs/ModalDialogLauncher.h"
#include "ui/dialogs/WriteWarningComponent.h"

namespace ui
{

WriteWarningConfirmation::WriteWarningConfirmation()
{
    install(this);
}

WriteWarningConfirmation::~WriteWarningConfirmation()
{
    uninstall(this);
}

bool WriteWarningConfirmation::ConfirmWrite()
{
    WriteWarningComponent warning;
    const auto result = ModalDialogLauncher::show(CQJEResource::text("WriteWarningDialogTitle"), warning);
    return result == 1;
}

} // namespace ui
