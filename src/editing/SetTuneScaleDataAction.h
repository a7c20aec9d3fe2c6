#pragma once

#include "data/TuneScaleData.h"
#include "editing/ReplaceRecordAction.h"

namespace x58147_action
{

// Replaces the bytes of one user scale; its information stays.
class SetTuneScaleDataAction : public ReplaceRecordAction<x58147_data::TuneScaleData>
{
public:
    SetTuneScaleDataAction(int userScale, const x58147_data::TuneScaleData& newScale);

    int getSizeInUnits() override { return 868; }

protected:
    x58147_data::TuneScaleData& target() override;

private:
    int userScale;
};

} // namespace x58147_action
