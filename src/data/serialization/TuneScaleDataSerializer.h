#pragma once

#include "data/TuneScaleData.h"
#include "data/serialization/SerializedData.h"

namespace x58147_data
{

// A user scale as a block: "tvndTunS" with its bytes ("tvndTunSD") and information XML ("tvndTunSI").
class TuneScaleDataSerializer
{
public:
    static constexpr const char* containerTag = "tvndTunS";
    static constexpr const char* bytesTag = "tvndTunSD";
    static constexpr const char* informationTag = "tvndTunSI";

    static data::SerializedData serialize(const TuneScaleData& tuning);
};

} // namespace x58147_data
