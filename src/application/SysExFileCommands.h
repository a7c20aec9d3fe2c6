#pragma once

#include <juce_core/juce_core.h>

namespace application
{

// "Export SysEx..." and "Import SysEx...", and a dropped .syx file. Message thread.
class SysExFileCommands
{
public:
    // The selected programs when some are selected, else the whole library; the chooser's
    // title and the closing message say which.
    static void exportSysEx();
    // The export chooser's title for that many selected programs (0: the whole library).
    static juce::String exportTitle(int numSelected);
    // What the export wrote: which records, into which file, how many bytes.
    static juce::String exportReport(int numSelected, const juce::File& file, size_t numBytes);
    static void importSysEx();
    // Reads the file on the communication thread behind the progress dialog, then puts its
    // records into the library as one undo step and shows what was taken and skipped; a
    // current-program dump goes to the first selected program.
    static void importFile(const juce::File& file);
};

} // namespace application
