#pragma once

#include "data/OctaveTuningData.h"
#include "data/serialization/SerializedData.h"

namespace data
{

// A user octave as a block: "tvndTunO" with its bytes ("tvndTunOD") and information XML ("tvndTunOI").
class OctaveTuningDataSerializer
{
public:
    static constexpr const char* containerTag = "tvndTunO";
    static constexpr const char* bytesTag = "tvndTunOD";
    static constexpr const char* informationTag = "tvndTunOI";

    static SerializedData serialize(const OctaveTuningData& tuning);
};

} // namespace data
