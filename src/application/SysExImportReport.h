#pragma once

#include "midi/protocol/SysExImport.h"

namespace application
{

// What an import of a .syx file tells the user, in the window's alert and from `selvarine-cli
// import-syx` alike, from the string table. It draws on nothing of the interface, so that the
// tool can print it too.
class SysExImportReport
{
public:
    // The message of a failed read.
    static juce::String problem(midi::SysExImport::ReadResult result);
    // What was taken, then which slots it replaced ("Replaced: programs 1-3, 8; user scales 2.").
    static juce::StringArray taken(const midi::SysExImport& imported, int currentSlot);
    // What was skipped by reason, the bytes outside messages and the slots given more than once;
    // nothing when there were none.
    static juce::StringArray skipped(const midi::SysExImport& imported, int currentSlot);
};

} // namespace application
