#pragma once

#include "data/FavoriteData.h"
#include "data/serialization/SerializedData.h"

namespace data
{

// Reads a favorites block back; the favorites restart from their defaults first.
class FavoriteDataDeserializer
{
public:
    static bool deserialize(FavoriteData& favorites, const SerializedData& block);
};

} // namespace data
