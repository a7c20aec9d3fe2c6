#pragma once

#include "data/ProgramData.h"
#include "data/serialization/SerializedData.h"

namespace data
{

// A program as a block: "slvrProg" with the 448 bytes ("slvrPrgD") and the information XML ("slvrPrgI").
class ProgramDataSerializer
{
public:
    static constexpr const char* containerTag = "slvrProg";
    static constexpr const char* bytesTag = "slvrPrgD";
    static constexpr const char* informationTag = "slvrPrgI";

    static SerializedData serialize(const ProgramData& program);
};

} // namespace data
