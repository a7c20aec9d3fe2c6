#pragma once

#include "data/OctaveTuningData.h"
#include "editing/ReplaceRecordAction.h"

namespace editing
{

// Replaces the bytes of one user octave; its information stays.
class SetOctaveTuningDataAction : public ReplaceRecordAction<data::OctaveTuningData>
{
public:
    SetOctaveTuningDataAction(int userOctave, const data::OctaveTuningData& newOctave);

    int getSizeInUnits() override { return 180; }

protected:
    data::OctaveTuningData& target() override;

private:
    int userOctave;
};

} // namespace editing
