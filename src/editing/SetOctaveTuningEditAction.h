#pragma once

#include "data/CurrentOctaveTuningData.h"
#include "editing/TuningEditAction.h"

namespace editing
{

// Stores the current octave's edit buffer into a user octave.
class SetOctaveTuningEditAction
    : public TuningEditAction<data::CurrentOctaveTuningData, data::OctaveTuningData>
{
public:
    explicit SetOctaveTuningEditAction(int userOctave);

    int getSizeInUnits() override { return 128; }

protected:
    data::OctaveTuningData& libraryTune() override;
    void store() override;
};

} // namespace editing
