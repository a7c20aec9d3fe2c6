#pragma once

#include "base/Singleton.h"
#include "data/CurrentDataTransmitter.h"
#include "file/history/HistoryEntry.h"
#include "midi/communication/AsyncCurrentProgramTransmitter.h"
#include "midi/communication/AsyncCurrentTuneOctTransmitter.h"
#include "midi/communication/AsyncCurrentTuneScaleTransmitter.h"

#include <juce_events/juce_events.h>
#include <memory>

namespace midi
{
class MidiCommunicationProcess;
}

namespace history
{
struct HistoryState;
}

namespace x58147_midi
{

class DeviceCommunicationProcess;

// The one way the program talks to the synthesizer: receive and write
// operations run their process through the installed runner (the
// communication dialog) and apply received data as named undo steps; the three
// automatic transmitters send the current program and tunings in the background.
// Message thread. Installed as the current data's transmitter for its life.
class MidiCommunicationManager : public Singleton<MidiCommunicationManager>,
                                 public juce::DeletedAtShutdown,
                                 public x58147_data::CurrentDataTransmitter
{
public:
    // Creates the device manager first, so that it outlives the transmitters.
    MidiCommunicationManager();
    ~MidiCommunicationManager() override;

    // Each returns true, whatever happened: the dialog has shown any failure.
    bool ReceiveLibrary();
    bool WriteLibrary();
    // Writes only the records that differ from the synthesizer's known state, receiving
    // its memory first when the history knows none (or the preference asks).
    bool WriteChanges();
    // The synthesizer's memory: as the history knows it when `fromHistory` and it knows any,
    // else received now (and recorded); null when that receive failed.
    std::unique_ptr<history::HistoryState> SynthesizerState(bool fromHistory);
    bool ReceiveSelectedPrograms();
    bool WriteSelectedPrograms();
    // Selected user tuning number: 0-5 user octaves, 6-11 user scales.
    bool ReceiveTuning(int selectedIndex);
    bool WriteTuning(int selectedIndex);
    bool TransmitCurrentTuning(int selectedIndex);

    // Hand a copy to the automatic transmitter; ignored while a dialog process runs.
    void TransmitCurrentProgram(const x58147_data::ProgramData& program);
    void TransmitCurrentTuneScale(const x58147_data::TuneScaleData& scale);
    void TransmitCurrentTuneOct(const x58147_data::TuneOctData& octave);

    void transmitCurrentProgram(const x58147_data::ProgramData& program) override
    {
        TransmitCurrentProgram(program);
    }
    void transmitCurrentTuneScale(const x58147_data::TuneScaleData& scale) override
    {
        TransmitCurrentTuneScale(scale);
    }
    void transmitCurrentTuneOct(const x58147_data::TuneOctData& octave) override
    {
        TransmitCurrentTuneOct(octave);
    }

    bool IsBusy() const { return busy; }
    bool IsAutomaticSendActive() const;

private:
    void ReceiveTuneOct(int index);
    void ReceiveTuneScale(int index);
    static bool ConfirmWrite(bool keptInHistory, const juce::String& whatIsWritten = {});
    // The synthesizer's state as the history knows it; null when it knows none.
    static std::unique_ptr<history::HistoryState> KnownState();
    // Before a whole write: receives the synthesizer's memory into the history unless this run
    // already did with no write since. False when that receive failed, so nothing is written.
    bool KeepMemoryInHistory();
    // Queues what a successful conversation received or wrote for the history.
    void Record(history::HistoryEntry entry, const DeviceCommunicationProcess& process);
    // Makes the framework refresh its device lists before a process is created.
    static void EnumerateDevices();
    // Stops the automatic transmitters, runs the process in the dialog and returns its result.
    int ExecuteProcess(midi::MidiCommunicationProcess& process);

    bool busy = false;
    // Output ports whose whole memory this run received into the history, with no write since.
    juce::StringArray receivedThisRun;
    // Destroyed in reverse order: octave, scale, program.
    AsyncCurrentProgramTransmitter programTransmitter;
    AsyncCurrentTuneScaleTransmitter scaleTransmitter;
    AsyncCurrentTuneOctTransmitter octaveTransmitter;

    JUCE_DECLARE_NON_COPYABLE(MidiCommunicationManager)
};

} // namespace x58147_midi
