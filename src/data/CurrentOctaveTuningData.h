#pragma once

#include "base/Singleton.h"
#include "data/CurrentTuningData.h"
#include "data/OctaveTuningData.h"

namespace data
{

class CurrentOctaveTuningDataObserver
{
public:
    virtual ~CurrentOctaveTuningDataObserver() = default;
    virtual void currentOctaveTuningDataChanged() = 0;
};

// The user octave the tuning editor works on: its edit buffer (this object's
// OctaveTuningData base), the current copy that is sent, display flags, and the
// factory templates folded into one octave.
class CurrentOctaveTuningData
    : public base::Singleton<CurrentOctaveTuningData>,
      public CurrentTuningData<OctaveTuningData, CurrentOctaveTuningDataObserver,
                               &CurrentOctaveTuningDataObserver::currentOctaveTuningDataChanged>,
      public juce::DeletedAtShutdown
{
public:
    CurrentOctaveTuningData();

    // Loads library octave n (6 taken as 0) into the current copy and edit buffer, then update().
    void selectOctaveTuning(int n) { selectTune(n); }
    // Stores the edit buffer into library octave n (6 taken as 0) and hands it to the
    // transmitter unless paused. Observers are not notified here.
    void setOctaveTuningToTuningList(int n) { storeTune(n); }
    // Fills the edit buffer from entries 60-71 of factory tuning t as offsets from C
    // (-12...23) and stores it into the selected user octave as one undo step, then update().
    void pasteTemplate(int t);
    // Equal temperament stored into the selected user octave as one undo step, then update().
    void initializeEditBuffer();

protected:
    OctaveTuningData& libraryTune(int n) override;
    int selectedTune() const override;
    void transmit(const OctaveTuningData& octave) override;
    void commitWith(TuningEditCommitter& committer, int n) override { committer.commitOctaveTuningEdit(n); }
};

} // namespace data
