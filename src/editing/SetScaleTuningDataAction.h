#pragma once

#include "data/ScaleTuningData.h"
#include "editing/ReplaceRecordAction.h"

namespace editing
{

// Replaces the bytes of one user scale; its information stays.
class SetScaleTuningDataAction : public ReplaceRecordAction<data::ScaleTuningData>
{
public:
    SetScaleTuningDataAction(int userScale, const data::ScaleTuningData& newScale);

    int getSizeInUnits() override { return 868; }

protected:
    data::ScaleTuningData& target() override;

private:
    int userScale;
};

} // namespace editing
