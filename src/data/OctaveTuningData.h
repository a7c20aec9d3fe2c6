#pragma once

#include "data/OctaveTuningInformation.h"
#include "data/TuningData.h"
#include "data/serialization/SerializableData.h"

namespace data
{

// A user octave: twelve entries (C ... B). The Note byte is a semitone offset
// from C as a 7-bit two's-complement number (0x7f is -1).
class OctaveTuningData : public TuningData<12, OctaveTuningInformation>, public SerializableData
{
public:
    SerializedData serialize() const override;
    bool deserialize(const SerializedData& block) override;

    // The Note byte of entry n read as a signed offset (-64 to 63).
    int getNoteOffset(int n) const
    {
        const int note = getNote(n);
        return note >= 64 ? note - 128 : note;
    }
};

} // namespace data
