#pragma once

#include "data/CurrentScaleTuningData.h"
#include "editing/TuningEditAction.h"

namespace editing
{

// Stores the current scale's edit buffer into a user scale.
class SetScaleTuningEditAction : public TuningEditAction<data::CurrentScaleTuningData, data::ScaleTuningData>
{
public:
    explicit SetScaleTuningEditAction(int userScale);

    int getSizeInUnits() override { return 820; }

protected:
    data::ScaleTuningData& libraryTune() override;
    void store() override;
};

} // namespace editing
