#pragma once

#include "data/CurrentTuneScaleData.h"
#include "editing/TuningEditAction.h"

namespace x58147_action
{

// Stores the current scale's edit buffer into a user scale.
class SetTuneScaleEditAction
    : public TuningEditAction<x58147_data::CurrentTuneScaleData, x58147_data::TuneScaleData>
{
public:
    explicit SetTuneScaleEditAction(int userScale);

    int getSizeInUnits() override { return 820; }

protected:
    x58147_data::TuneScaleData& libraryTune() override;
    void store() override;
};

} // namespace x58147_action
