#pragma once

#include "midi/communication/SessionFrontEnd.h"

#include <iosfwd>

namespace cli
{

// The tool's side of a synthesizer session: opens the ports on the first process
// (by a scan, or by the names given), runs each process without a dialog and
// prints its progress and any failure, and asks before writing on the terminal
// unless --yes was given.
class ConsoleSessionFrontEnd : public midi::SessionFrontEnd
{
public:
    // Empty port names: found by a scan.
    ConsoleSessionFrontEnd(std::ostream& out, std::ostream& err, const juce::String& midiIn,
                           const juce::String& midiOut, bool confirmed);

    int run(midi::MidiCommunicationProcess& process) override;
    bool confirmWrite(bool receivedFirst, const juce::String& whatIsWritten) override;
    void reportNothingToWrite() override;
    void reportNotKept(const juce::String& problem) override;

    // Opens the ports unless they are open; false with the error printed.
    bool openPorts();

private:
    std::ostream& out;
    std::ostream& err;
    const juce::String midiIn, midiOut;
    const bool confirmed;
    bool portsOpen = false;

    JUCE_DECLARE_NON_COPYABLE(ConsoleSessionFrontEnd)
};

} // namespace cli
