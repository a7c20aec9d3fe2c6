#pragma once

#include "data/FavoriteData.h"
#include "data/serialization/SerializedData.h"

namespace data
{

// The favorites as a block: "slvrFavS" with the favorite XML ("slvrFavD").
class FavoriteDataSerializer
{
public:
    static constexpr const char* containerTag = "slvrFavS";
    static constexpr const char* dataTag = "slvrFavD";

    static SerializedData serialize(const FavoriteData& favorites);
};

} // namespace data
