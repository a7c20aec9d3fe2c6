#pragma once

#include "base/AsyncNotifyingSingleton.h"

#include <juce_events/juce_events.h>

#include <vector>

namespace data
{

class SelectedProgramStatusObserver
{
public:
    virtual ~SelectedProgramStatusObserver() = default;
    virtual void selectedProgramStatusChanged() = 0;
};

// The library program numbers selected in the program list; initially program 0.
class SelectedProgramStatus
    : public base::AsyncNotifyingSingleton<SelectedProgramStatus, SelectedProgramStatusObserver>
{
public:
    // Replaces the selection and notifies the observers.
    void setSelectedPrograms(std::vector<int> programs);
    const std::vector<int>& getSelectedPrograms() const { return selected; }
    int getNumSelected() const { return static_cast<int>(selected.size()); }
    // The i-th selected program number, or -1 when i is out of range.
    int getSelected(int i) const;

private:
    void notify(SelectedProgramStatusObserver& observer) override { observer.selectedProgramStatusChanged(); }

    std::vector<int> selected{0};
};

} // namespace data
