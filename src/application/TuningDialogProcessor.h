#pragma once

namespace application
{

// The tuning editor's two dialogs, opened by their menu commands: each shown
// modally inside the modal-dialog guard, its content gone when it closes.
class TuningDialogProcessor
{
public:
    // "Import Scala": its buttons run the Scala and map import commands' flows.
    static bool showImportDialog();
    // "Load Tuning Template".
    static bool showTemplateDialog();
};

} // namespace application
