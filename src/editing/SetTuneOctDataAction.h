#pragma once

#include "data/TuneOctData.h"
#include "editing/ReplaceRecordAction.h"

namespace x58147_action
{

// Replaces the bytes of one user octave; its information stays.
class SetTuneOctDataAction : public ReplaceRecordAction<x58147_data::TuneOctData>
{
public:
    SetTuneOctDataAction(int userOctave, const x58147_data::TuneOctData& newOctave);

    int getSizeInUnits() override { return 180; }

protected:
    x58147_data::TuneOctData& target() override;

private:
    int userOctave;
};

} // namespace x58147_action
