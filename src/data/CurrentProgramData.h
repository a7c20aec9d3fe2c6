#pragma once

#include "base/ListenerHolder.h"
#include "base/Singleton.h"
#include "data/ProgramData.h"

#include <juce_events/juce_events.h>

namespace data
{

class CurrentProgramDataObserver
{
public:
    virtual ~CurrentProgramDataObserver() = default;
    virtual void currentProgramDataChanged() = 0;
};

// The program the synthesizer should be playing: none, a library program or a
// preset program. Becoming current hands a copy of the program to the transmitter.
class CurrentProgramData : public base::Singleton<CurrentProgramData>,
                           public base::ListenerHolder<CurrentProgramDataObserver>,
                           public juce::AsyncUpdater,
                           public juce::DeletedAtShutdown,
                           public juce::ChangeListener
{
public:
    enum Mode
    {
        noProgram = 0,
        libraryProgram = 1,
        presetProgram = 2,
        // A program from the sound history, held as a copy.
        historyProgram = 3
    };

    // Starts with the selected library program when exactly one is selected, otherwise with none.
    CurrentProgramData();
    ~CurrentProgramData() override;

    Mode getMode() const { return mode; }
    int getPresetNumber() const { return presetNumber; }
    int getProgramNumber() const { return programNumber; }

    // Makes library program n current and sends it, unless it already is.
    void setLibraryProgram(int n);
    // Makes program n of preset `preset` current and sends it, unless it already is;
    // then empties the library selection.
    void setPresetProgram(int preset, int n);
    // Makes a copy of a program from the sound history current (slot n of its entry) and
    // sends it; then empties the library selection.
    void setHistoryProgram(int n, const ProgramData& program);
    // No current program; nothing is sent.
    void clear();
    // The current preset program's preset now stands at another place in the preset
    // library: the program is the same, so it is followed there and not sent again.
    void movePreset(int preset);

    // The current program, or a constant init program when there is none.
    const ProgramData& getProgram() const;

    // Sends the current program (when there is one) and notifies the observers.
    void update();

    // Undo-manager changes redraw a library program; they are not sent.
    void changeListenerCallback(juce::ChangeBroadcaster*) override;
    void handleAsyncUpdate() override;

private:
    Mode mode = noProgram;
    int presetNumber = -1;
    int programNumber = -1;
    ProgramData historyCopy;
};

} // namespace data
