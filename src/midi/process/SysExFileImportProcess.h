#pragma once

#include "midi/process/MidiCommunicationProcess.h"
#include "midi/protocol/SysExImport.h"

#include <atomic>

namespace midi
{

// Reads a .syx file on the communication thread, so that the window's import shows
// its progress in the communication dialog and can be canceled, and a large file
// never holds up the message thread. Talks to no device.
class SysExFileImportProcess : public MidiCommunicationProcess
{
public:
    explicit SysExFileImportProcess(const juce::File& file);

    int execute() override;
    juce::String getTitle() const override;
    bool isCancelable() const override { return true; }
    bool usesPorts() const override { return false; }

    // Once the run has ended: how the read went (canceled unless it ran to its end) and
    // what it gave.
    SysExImport::ReadResult getReadResult() const { return readResult.load(); }
    const SysExImport& getImport() const { return imported; }

private:
    const juce::File file;
    SysExImport imported;
    std::atomic<SysExImport::ReadResult> readResult{SysExImport::ReadResult::canceled};
};

} // namespace midi
