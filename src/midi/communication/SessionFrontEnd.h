#pragma once

#include <juce_core/juce_core.h>

namespace midi
{

class MidiCommunicationProcess;

// What a synthesizer session asks of whoever drives it: the window shows dialogs,
// the command-line tool prints and reads the terminal.
class SessionFrontEnd
{
public:
    virtual ~SessionFrontEnd() = default;

    // Runs the process to its end, showing its progress and any failure; its result code.
    virtual int run(MidiCommunicationProcess& process) = 0;
    // Asks before anything is written. receivedFirst: the synthesizer's memory is received
    // into the history before the write; whatIsWritten, when given, lists the records.
    virtual bool confirmWrite(bool receivedFirst, const juce::String& whatIsWritten) = 0;
    // Write Changes found the synthesizer holding the library already.
    virtual void reportNothingToWrite() = 0;
    // Nothing was written: the synthesizer's memory, received first, could not be kept in
    // the history, for the reason given.
    virtual void reportNotKept(const juce::String& problem) = 0;
};

} // namespace midi
