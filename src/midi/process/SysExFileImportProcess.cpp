/*
 * Runs the .syx read as a cancelable communication step: the read's progress callback drives the
 * dialog, and the outcome is stored for the window to fetch once the run ends.
 */
#include "midi/process/SysExFileImportProcess.h"

#include "base/StringTable.h"

namespace midi
{

SysExFileImportProcess::SysExFileImportProcess(const juce::File& fileToRead) : file(fileToRead) {}

juce::String SysExFileImportProcess::getTitle() const
{
    return base::StringTable::text("SysExImportDialogTitle");
}

int SysExFileImportProcess::execute()
{
    setMessageText(base::StringTable::text("SysExImportReading"));
    setDetailText({});
    setProgress(0.0f);
    const auto result = SysExImport::read(file, imported,
                                          [this](double share)
                                          {
                                              setProgress(static_cast<float>(share));
                                              // Returning false asks the read to stop, which is
                                              // how a cancel in the dialog reaches it.
                                              return !shouldStop();
                                          });
    // Stored atomically because it is read from another thread.
    readResult.store(result);
    if (result == SysExImport::ReadResult::canceled)
        return reportResult(resultCanceled);
    // Whatever the file gave, the import's own alerts tell it once the dialog has gone.
    setProgress(1.0f);
    return resultNoError;
}

} // namespace midi
