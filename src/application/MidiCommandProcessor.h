#pragma once

namespace application
{

// The MIDI menu commands, carried out by the communication manager; the tuning
// commands act on the tuning editor's selected user tuning. Each returns true.
class MidiCommandProcessor
{
public:
    static bool receiveLibrary();
    static bool writeLibrary();
    static bool writeChanges();
    // Asks whether to receive the synthesizer's memory or use its known state, then shows
    // what differs; from there the user may go on to write the changes.
    static bool compareWithSynthesizer();
    static bool receivePrograms();
    static bool writePrograms();
    static bool receiveTuning();
    static bool writeTuning();
    static bool transmitCurrentTuning();
};

} // namespace application
