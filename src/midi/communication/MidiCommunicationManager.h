#pragma once

#include "base/Singleton.h"
#include "data/CurrentDataTransmitter.h"
#include "file/history/HistoryEntry.h"
#include "midi/communication/AsyncCurrentOctaveTuningTransmitter.h"
#include "midi/communication/AsyncCurrentProgramTransmitter.h"
#include "midi/communication/AsyncCurrentScaleTuningTransmitter.h"
#include "midi/communication/RecorderSessionHistory.h"
#include "midi/communication/SessionFrontEnd.h"
#include "midi/communication/SynthesizerSession.h"

#include <juce_events/juce_events.h>
#include <memory>

namespace midi
{
class MidiCommunicationProcess;
}

namespace file
{
struct HistoryState;
}

namespace midi
{

class DeviceCommunicationProcess;

// The one way the program talks to the synthesizer: receive and write
// operations go through the synthesizer session, whose processes run through
// the installed runner (the communication dialog) and whose questions are asked
// through the installed write confirmation; received data is applied as named
// undo steps; the three automatic transmitters send the current program and
// tunings in the background. Message thread. Installed as the current data's
// transmitter for its life.
class MidiCommunicationManager : public base::Singleton<MidiCommunicationManager>,
                                 public juce::DeletedAtShutdown,
                                 public data::CurrentDataTransmitter,
                                 private SessionFrontEnd
{
public:
    // Creates the device manager first, so that it outlives the transmitters.
    MidiCommunicationManager();
    ~MidiCommunicationManager() override;

    // Each returns true, whatever happened: the dialog has shown any failure.
    bool receiveLibrary();
    bool writeLibrary();
    // Writes only the records that differ from the synthesizer's known state, receiving
    // its memory first when the history knows none (or the preference asks).
    bool writeChanges();
    // The synthesizer's memory: as the history knows it when `fromHistory` and it knows any,
    // else received now (and recorded); null when that receive failed.
    std::unique_ptr<file::HistoryState> synthesizerState(bool fromHistory);
    bool receiveSelectedPrograms();
    bool writeSelectedPrograms();
    // Selected user tuning number: 0-5 user octaves, 6-11 user scales.
    bool receiveTuning(int selectedIndex);
    bool writeTuning(int selectedIndex);
    bool transmitCurrentTuning(int selectedIndex);

    // Hand a copy to the automatic transmitter; ignored while a dialog process runs.
    void transmitCurrentProgram(const data::ProgramData& program) override;
    void transmitCurrentScaleTuning(const data::ScaleTuningData& scale) override;
    void transmitCurrentOctaveTuning(const data::OctaveTuningData& octave) override;

    bool isBusy() const { return busy; }
    bool isAutomaticSendActive() const;

private:
    void receiveOctaveTuning(int index);
    void receiveScaleTuning(int index);
    // Makes the framework refresh its device lists before a process is created.
    static void enumerateDevices();

    // Stops the automatic transmitters, runs the process in the dialog and returns its result.
    int run(MidiCommunicationProcess& process) override;
    bool confirmWrite(bool receivedFirst, const juce::String& whatIsWritten) override;
    void reportNothingToWrite() override;
    void reportNotKept(const juce::String& problem) override;

    bool busy = false;
    RecorderSessionHistory history;
    SynthesizerSession session{*this, history};
    // Destroyed in reverse order: octave, scale, program.
    AsyncCurrentProgramTransmitter programTransmitter;
    AsyncCurrentScaleTuningTransmitter scaleTransmitter;
    AsyncCurrentOctaveTuningTransmitter octaveTransmitter;

    JUCE_DECLARE_NON_COPYABLE(MidiCommunicationManager)
};

} // namespace midi
