#pragma once

#include "data/ProgramData.h"
#include "data/serialization/SerializedData.h"

namespace data
{

// Reads a program block back. A block that cannot be read or is no program block
// changes nothing; otherwise the program restarts from the init program and takes
// the block's sections.
class ProgramDataDeserializer
{
public:
    static bool deserialize(ProgramData& program, const SerializedData& block);
};

} // namespace data
