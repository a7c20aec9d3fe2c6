#pragma once

#include "data/TuneScaleInformation.h"
#include "data/TuningData.h"
#include "data/serialization/SerializableData.h"

namespace x58147_data
{

// A user scale: one entry of Note, Cent-H, Cent-L for each of the 128 MIDI notes.
class TuneScaleData : public TuningData<128, TuneScaleInformation>, public data::SerializableData
{
public:
    data::SerializedData serialize() const override;
    bool deserialize(const data::SerializedData& block) override;
};

} // namespace x58147_data
