#pragma once

#include "data/LibraryData.h"
#include "data/serialization/SerializedData.h"

namespace data
{

// The library as a block: "slvrLibD" holding the blocks of the 200 programs ("slvrLibP"),
// the favorites ("slvrLibF"), the six scales ("tvndLibTS") and the six octaves ("tvndLibTO").
class LibraryDataSerializer
{
public:
    static constexpr const char* containerTag = "slvrLibD";
    static constexpr const char* programTag = "slvrLibP";
    static constexpr const char* favoritesTag = "slvrLibF";
    static constexpr const char* scaleTag = "tvndLibTS";
    static constexpr const char* octaveTag = "tvndLibTO";

    static SerializedData serialize(const LibraryData& library);
};

} // namespace data
