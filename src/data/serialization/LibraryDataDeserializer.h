#pragma once

#include "data/LibraryData.h"
#include "data/serialization/SerializedData.h"

namespace data
{

// Reads a library block back. The scale and octave sections share one stored tag, so
// the first six such sections are the scales and the next six the octaves.
class LibraryDataDeserializer
{
public:
    static bool deserialize(LibraryData& library, const SerializedData& block);
};

} // namespace data
