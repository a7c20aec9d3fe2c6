#pragma once

#include "base/Singleton.h"

#include <juce_events/juce_events.h>

namespace data
{

// Shared tuning editor state that the current tunings and the tuning commands
// read: the selected user tuning number (0-5 user octaves 1-6, 6-11 user scales
// 1-6; SelectedTuning reads it as a kind and an index) and the flag that holds
// back automatic tuning transmission while the program tab is shown.
class TuningEditStatus : public base::Singleton<TuningEditStatus>, public juce::DeletedAtShutdown
{
public:
    static constexpr int numUserTunings = 12;
    static constexpr int firstUserScale = 6;

    int getSelectedUserTuning() const { return selectedUserTuning; }
    void setSelectedUserTuning(int number) { selectedUserTuning = number; }

    bool isTransmissionPaused() const { return transmissionPaused; }
    void setTransmissionPaused(bool paused) { transmissionPaused = paused; }

private:
    int selectedUserTuning = firstUserScale;
    bool transmissionPaused = false;
};

} // namespace data
