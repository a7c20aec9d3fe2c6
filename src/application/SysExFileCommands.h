#pragma once

#include <juce_core/juce_core.h>

namespace application
{

// "Export SysEx..." and "Import SysEx...", and a dropped .syx file. Message thread.
class SysExFileCommands
{
public:
    // The selected programs when some are selected, else the whole library.
    static void exportSysEx();
    static void importSysEx();
    // Puts the file's records into the library as one undo step and shows what was
    // taken and skipped; a current-program dump goes to the first selected program.
    static void importFile(const juce::File& file);
};

} // namespace application
