#pragma once

#include "base/Singleton.h"
#include "data/CurrentTuningData.h"
#include "data/ScaleTuningData.h"

namespace data
{

class CurrentScaleTuningDataObserver
{
public:
    virtual ~CurrentScaleTuningDataObserver() = default;
    virtual void currentScaleTuningDataChanged() = 0;
};

// The user scale the tuning editor works on: its edit buffer (this object's
// ScaleTuningData base), the current copy that is sent, display flags, and the
// factory templates.
class CurrentScaleTuningData
    : public base::Singleton<CurrentScaleTuningData>,
      public CurrentTuningData<ScaleTuningData, CurrentScaleTuningDataObserver,
                               &CurrentScaleTuningDataObserver::currentScaleTuningDataChanged>,
      public juce::DeletedAtShutdown
{
public:
    CurrentScaleTuningData();

    // Loads library scale n (6 taken as 0) into the current copy and edit buffer, then update().
    void selectScaleTuning(int n) { selectTune(n); }
    // Stores the edit buffer into library scale n (6 taken as 0) and hands it to the transmitter
    // unless paused. Observers are not notified here.
    void setScaleTuningToTuningList(int n) { storeTune(n); }
    // Fills the edit buffer from factory tuning t and stores it into the selected user scale
    // as one undo step, then update().
    void pasteTemplate(int t);
    // Equal temperament, as pasteTemplate(0).
    void initializeEditBuffer() { pasteTemplate(0); }

protected:
    ScaleTuningData& libraryTune(int n) override;
    int selectedTune() const override;
    void transmit(const ScaleTuningData& scale) override;
    void commitWith(TuningEditCommitter& committer, int n) override { committer.commitScaleTuningEdit(n); }
};

} // namespace data
