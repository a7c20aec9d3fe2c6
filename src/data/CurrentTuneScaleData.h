#pragma once

#include "base/Singleton.h"
#include "data/CurrentTuningData.h"
#include "data/TuneScaleData.h"

namespace x58147_data
{

class CurrentTuneScaleDataObserver
{
public:
    virtual ~CurrentTuneScaleDataObserver() = default;
    virtual void currentTuneScaleDataChanged() = 0;
};

// The user scale the tuning editor works on: its edit buffer (this object's
// TuneScaleData base), the current copy that is sent, display flags, and the
// factory templates.
class CurrentTuneScaleData
    : public Singleton<CurrentTuneScaleData>,
      public CurrentTuningData<TuneScaleData, CurrentTuneScaleDataObserver,
                               &CurrentTuneScaleDataObserver::currentTuneScaleDataChanged>,
      public juce::DeletedAtShutdown
{
public:
    CurrentTuneScaleData();

    // Loads library scale n (6 taken as 0) into the current copy and edit buffer, then update().
    void selectTuneScale(int n) { selectTune(n); }
    // Stores the edit buffer into library scale n (6 taken as 0) and hands it to the transmitter
    // unless paused. Observers are not notified here.
    void setTuneScaleToTuningList(int n) { storeTune(n); }
    // Fills the edit buffer from factory tuning t and stores it into the selected user scale
    // as one undo step, then update().
    void pasteTemplate(int t);
    // Equal temperament, as pasteTemplate(0).
    void initializeEditBuffer() { pasteTemplate(0); }

protected:
    TuneScaleData& libraryTune(int n) override;
    int selectedTune() const override;
    void transmit(const TuneScaleData& scale) override;
    void commitWith(TuningEditCommitter& committer, int n) override { committer.commitTuneScaleEdit(n); }
};

} // namespace x58147_data
