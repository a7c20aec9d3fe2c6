#pragma once

#include "data/TuneOctData.h"
#include "data/serialization/SerializedData.h"

namespace x58147_data
{

// A user octave as a block: "tvndTunO" with its bytes ("tvndTunOD") and information XML ("tvndTunOI").
class TuneOctDataSerializer
{
public:
    static constexpr const char* containerTag = "tvndTunO";
    static constexpr const char* bytesTag = "tvndTunOD";
    static constexpr const char* informationTag = "tvndTunOI";

    static data::SerializedData serialize(const TuneOctData& tuning);
};

} // namespace x58147_data
