#include "ui/dialogs/WriteWarningConfirmation.h"

#include "base/CQJEResource.h"
#include "ui/dialogs/AlertDialogComponent.h"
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

bool WriteWarningConfirmation::ConfirmWrite(bool keptInHistory, const juce::String& whatIsWritten)
{
    WriteWarningComponent warning(keptInHistory, whatIsWritten);
    const auto result = ModalDialogLauncher::show(CQJEResource::text("WriteWarningDialogTitle"), warning);
    return result == 1;
}

void WriteWarningConfirmation::ReportNothingToWrite()
{
    AlertDialogComponent alert(AlertDialogComponent::kindOk, CQJEResource::text("WriteChangesNothing"));
    ModalDialogLauncher::show(CQJEResource::text("MenuMidiWriteChanges"), alert);
}

} // namespace ui
