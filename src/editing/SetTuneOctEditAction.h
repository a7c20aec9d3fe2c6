#pragma once

#include "data/CurrentTuneOctData.h"
#include "editing/TuningEditAction.h"

namespace x58147_action
{

// Stores the current octave's edit buffer into a user octave.
class SetTuneOctEditAction
    : public TuningEditAction<x58147_data::CurrentTuneOctData, x58147_data::TuneOctData>
{
public:
    explicit SetTuneOctEditAction(int userOctave);

    int getSizeInUnits() override { return 128; }

protected:
    x58147_data::TuneOctData& libraryTune() override;
    void store() override;
};

} // namespace x58147_action
