/*
 * Each dialog's component lives on the stack of its function and is shown with
 * ModalDialogLauncher::show, so it is destroyed when the function returns; both functions return
 * true.
 */
#include "application/TuningDialogProcessor.h"

#include "application/FileDialogProcessor.h"
#include "base/StringTable.h"
#include "ui/dialogs/ModalDialogLauncher.h"
#include "ui/dialogs/TuningImportComponent.h"
#include "ui/dialogs/TuningTemplateComponent.h"

namespace application
{

bool TuningDialogProcessor::showImportDialog()
{
    // The first callback runs the Scala map import and the second the Scala import, each through a
    // fresh FileDialogProcessor.
    ui::TuningImportComponent dialog([] { FileDialogProcessor().importScalaMap(); },
                                     [] { FileDialogProcessor().importScala(); });
    ui::ModalDialogLauncher::show(base::StringTable::text("ImportTuningDialogTitle"), dialog);
    return true;
}

bool TuningDialogProcessor::showTemplateDialog()
{
    ui::TuningTemplateComponent dialog;
    ui::ModalDialogLauncher::show(base::StringTable::text("TuningTemplateDialogTitle"), dialog);
    return true;
}

} // namespace application
