#include "application/TuningDialogProcessor.h"

#include "application/FileDialogProcessor.h"
#include "base/CQJEResource.h"
#include "ui/dialogs/ModalDialogLauncher.h"
#include "ui/dialogs/TuningImportComponent.h"
#include "ui/dialogs/TuningTemplateComponent.h"

namespace x58147_application
{

bool TuningDialogProcessor::showImportDialog()
{
    ui::TuningImportComponent dialog([] { FileDialogProcessor().importScalaMap(); },
                                     [] { FileDialogProcessor().importScala(); });
    ui::ModalDialogLauncher::show(CQJEResource::text("ImportTuningDialogTitle"), dialog);
    return true;
}

bool TuningDialogProcessor::showTemplateDialog()
{
    ui::TuningTemplateComponent dialog;
    ui::ModalDialogLauncher::show(CQJEResource::text("TuningTemplateDialogTitle"), dialog);
    return true;
}

} // namespace x58147_application
