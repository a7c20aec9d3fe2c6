#pragma once

#include "data/ScaleTuningData.h"
#include "data/serialization/SerializedData.h"

namespace data
{

// A user scale as a block: "tvndTunS" with its bytes ("tvndTunSD") and information XML ("tvndTunSI").
class ScaleTuningDataSerializer
{
public:
    static constexpr const char* containerTag = "tvndTunS";
    static constexpr const char* bytesTag = "tvndTunSD";
    static constexpr const char* informationTag = "tvndTunSI";

    static SerializedData serialize(const ScaleTuningData& tuning);
};

} // namespace data
