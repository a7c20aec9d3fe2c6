/*
 * Keeps the eight favorite slots of the single bank and hands serialization to the favorite
 * serializer and deserializer. Both the constructor and initialize load the default slots, and
 * every read or write passes the isSlot check first.
 */
#include "data/FavoriteData.h"

#include "data/serialization/FavoriteDataDeserializer.h"
#include "data/serialization/FavoriteDataSerializer.h"

namespace data
{

FavoriteData::FavoriteData()
{
    initialize();
}

void FavoriteData::initialize()
{
    slots = {0, 35, 67, 95, 108, 136, 151, 176};
}

int FavoriteData::getFavorite(int bank, int slot) const
{
    // A rejected bank or slot reads 0, which looks the same as a slot that holds program 0.
    return isSlot(bank, slot) ? slots[static_cast<size_t>(slot)] : 0;
}

void FavoriteData::setFavorite(int bank, int slot, int program)
{
    // The program number is stored as given, without any range check.
    if (isSlot(bank, slot))
        slots[static_cast<size_t>(slot)] = program;
}

SerializedData FavoriteData::serialize() const
{
    return FavoriteDataSerializer::serialize(*this);
}

bool FavoriteData::deserialize(const SerializedData& block)
{
    return FavoriteDataDeserializer::deserialize(*this, block);
}

} // namespace data
