#pragma once

#include "base/Singleton.h"
#include "data/CurrentTuningData.h"
#include "data/TuneOctData.h"

namespace x58147_data
{

class CurrentTuneOctDataObserver
{
public:
    virtual ~CurrentTuneOctDataObserver() = default;
    virtual void currentTuneOctDataChanged() = 0;
};

// The user octave the tuning editor works on: its edit buffer (this object's
// TuneOctData base), the current copy that is sent, display flags, and the
// factory templates folded into one octave.
class CurrentTuneOctData : public Singleton<CurrentTuneOctData>,
                           public CurrentTuningData<TuneOctData, CurrentTuneOctDataObserver,
                                                    &CurrentTuneOctDataObserver::currentTuneOctDataChanged>,
                           public juce::DeletedAtShutdown
{
public:
    CurrentTuneOctData();

    // Loads library octave n (6 taken as 0) into the current copy and edit buffer, then update().
    void selectTuneOct(int n) { selectTune(n); }
    // Stores the edit buffer into library octave n (6 taken as 0) and hands it to the
    // transmitter unless paused. Observers are not notified here.
    void setTuneOctToTuningList(int n) { storeTune(n); }
    // Fills the edit buffer from entries 60-71 of factory tuning t as offsets from C
    // (-12...23) and stores it into the selected user octave as one undo step, then update().
    void pasteTemplate(int t);
    // Equal temperament stored into the selected user octave as one undo step, then update().
    void initializeEditBuffer();

protected:
    TuneOctData& libraryTune(int n) override;
    int selectedTune() const override;
    void transmit(const TuneOctData& octave) override;
    void commitWith(TuningEditCommitter& committer, int n) override { committer.commitTuneOctEdit(n); }
};

} // namespace x58147_data
