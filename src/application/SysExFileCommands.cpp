/*
 * Runs the SysEx file commands. Exporting reads the program selection and asks for a .syx path. It
 * then encodes either the selected programs or the whole library for the connected channel, writes
 * them through FileReplacer and reports the result. Importing reads the file under a communication
 * dialog and copies the library. It applies the imported records relative to the first selected
 * slot, commits the copy through LibraryEdits, and then lists what was taken and skipped.
 */
#include "application/SysExFileCommands.h"

#include "application/FileDialogProcessor.h"
#include "application/SysExImportReport.h"
#include "base/FileReplacer.h"
#include "base/StringTable.h"
#include "data/DataCenter.h"
#include "data/SelectedProgramStatus.h"
#include "editing/LibraryEdits.h"
#include "file/FileErrorCodes.h"
#include "midi/process/SysExFileImportProcess.h"
#include "midi/protocol/SysExExporter.h"
#include "ui/dialogs/AlertDialogComponent.h"
#include "ui/dialogs/MidiCommunicationDialog.h"
#include "ui/dialogs/ModalDialogLauncher.h"

namespace application
{

namespace
{

using Read = midi::SysExImport::ReadResult;

void showMessage(const char* titleKey, const juce::String& message)
{
    ui::AlertDialogComponent alert(ui::AlertDialogComponent::kindOk, message);
    ui::ModalDialogLauncher::show(base::StringTable::text(titleKey), alert);
}

} // namespace

juce::String SysExFileCommands::exportTitle(int numSelected)
{
    // With no selection the library title is used; with 3 selected, %1 in the selected title
    // becomes 3.
    return numSelected > 0
               ? base::StringTable::text("SysExExportTitleSelected").replace("%1", juce::String(numSelected))
               : base::StringTable::text("SysExExportTitleLibrary");
}

juce::String SysExFileCommands::exportReport(int numSelected, const juce::File& file, size_t numBytes)
{
    // The path goes in last, so that nothing in it is taken for a placeholder.
    const auto path = file.getFullPathName();
    if (numSelected > 0)
        return base::StringTable::text("SysExExportedSelected")
            .replace("%1", juce::String(numSelected))
            .replace("%3", juce::String(numBytes))
            .replace("%2", path);
    return base::StringTable::text("SysExExportedLibrary")
        .replace("%2", juce::String(numBytes))
        .replace("%1", path);
}

void SysExFileCommands::exportSysEx()
{
    // The selection is read before the chooser, so the title says what is written.
    const auto selected = data::SelectedProgramStatus::getInstance()->getSelectedPrograms();
    const auto numSelected = static_cast<int>(selected.size());
    const auto chosen = FileDialogProcessor::chooseFileToSaveTitled(exportTitle(numSelected), ".syx");
    if (!chosen.has_value())
        return;
    const auto& library = data::DataCenter::getInstance()->getLibraryData();
    const auto channel = midi::SysExExporter::connectedChannel();
    // An empty selection exports the whole library.
    const auto bytes = selected.empty() ? midi::SysExExporter::exportLibrary(library, channel)
                                        : midi::SysExExporter::exportPrograms(library, selected, channel);
    if (const auto result =
            base::FileReplacer::replace(*chosen, juce::MemoryBlock(bytes.data(), bytes.size()));
        result != base::WriteErrorNoError)
    {
        // After a failed write only the error is shown, not the export report.
        FileDialogProcessor::showWriteErrorAlert(result);
        return;
    }
    showMessage("SysExExportDialogTitle", exportReport(numSelected, *chosen, bytes.size()));
}

void SysExFileCommands::importSysEx()
{
    if (const auto chosen =
            application::FileDialogProcessor::chooseFile("SysExImportDialogTitle", "*.syx", false))
        importFile(*chosen);
}

void SysExFileCommands::importFile(const juce::File& file)
{
    midi::SysExFileImportProcess process(file);
    // The dialog shows the reading's progress and ends with it; a canceled read was told there.
    ui::runCommunicationDialog(process.getTitle(), process);
    auto result = process.getReadResult();
    if (result == Read::canceled)
        return;
    const auto& imported = process.getImport();
    const auto* selection = data::SelectedProgramStatus::getInstance();
    // -1 means nothing is selected. hasRecords receives it as false, while applyTo and the reports
    // receive it unchanged.
    const auto currentSlot = selection->getNumSelected() > 0 ? selection->getSelected(0) : -1;
    // A read that succeeded but has no records usable for this selection is turned into
    // nothingUsable and reported as an error.
    if (result == Read::ok && !imported.hasRecords(currentSlot >= 0))
        result = Read::nothingUsable;
    if (result != Read::ok)
    {
        auto message = SysExImportReport::problem(result);
        // Nothing was taken: only what was skipped tells why.
        if (const auto skipped = SysExImportReport::skipped(imported, currentSlot);
            result == Read::nothingUsable && !skipped.isEmpty())
            message << "\n\n" << skipped.joinIntoString("\n");
        showMessage("CommonErrorDialogTitle", message);
        return;
    }
    // The import is applied to a copy, so the library changes only through the single LibraryEdits
    // call that takes the whole copy.
    auto library = std::make_unique<data::LibraryData>(data::DataCenter::getInstance()->getLibraryData());
    imported.applyTo(*library, currentSlot);
    editing::LibraryEdits::importSysEx(*library);
    // The report lists the taken records first, then the skipped ones.
    auto lines = SysExImportReport::taken(imported, currentSlot);
    lines.addArray(SysExImportReport::skipped(imported, currentSlot));
    showMessage("SysExImportDialogTitle", lines.joinIntoString("\n"));
}

} // namespace application
