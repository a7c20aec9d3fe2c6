/*
 * Implements the write confirmation interface with modal dialogs. The constructor installs this
 * object and the destructor uninstalls it, so it answers only while it exists. confirmWrite allows
 * a write only when the warning dialog ends with 1, so Cancel or any other result refuses it. The
 * two report methods show an OK alert and ignore its result.
 */
#include "ui/dialogs/WriteWarningConfirmation.h"

#include "base/StringTable.h"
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

bool WriteWarningConfirmation::confirmWrite(bool keptInHistory, const juce::String& whatIsWritten)
{
    WriteWarningComponent warning(keptInHistory, whatIsWritten);
    // show returns the dialog's result directly, so the local warning component lives through the
    // whole dialog.
    const auto result =
        ModalDialogLauncher::show(base::StringTable::text("WriteWarningDialogTitle"), warning);
    return result == 1;
}

void WriteWarningConfirmation::reportNothingToWrite()
{
    AlertDialogComponent alert(AlertDialogComponent::kindOk, base::StringTable::text("WriteChangesNothing"));
    ModalDialogLauncher::show(base::StringTable::text("MenuMidiWriteChanges"), alert);
}

void WriteWarningConfirmation::reportNotKept(const juce::String& problem)
{
    // The fixed message comes first, then a blank line, then the problem text.
    AlertDialogComponent alert(AlertDialogComponent::kindOk,
                               base::StringTable::text("MidiCommunicationErrorNotKeptInHistory") + "\n\n" +
                                   problem);
    ModalDialogLauncher::show(base::StringTable::text("WriteWarningDialogTitle"), alert);
}

} // namespace ui
