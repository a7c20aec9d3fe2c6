#pragma once

#include "data/ScaleTuningInformation.h"
#include "data/TuningData.h"
#include "data/serialization/SerializableData.h"

namespace data
{

// A user scale: one entry of Note, Cent-H, Cent-L for each of the 128 MIDI notes.
class ScaleTuningData : public TuningData<128, ScaleTuningInformation>, public SerializableData
{
public:
    SerializedData serialize() const override;
    bool deserialize(const SerializedData& block) override;
};

} // namespace data
