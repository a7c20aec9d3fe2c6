#pragma once

#include "data/Data.h"
#include "data/serialization/SerializableData.h"

#include <array>
#include <cstdint>

namespace data
{

// One bank of eight favorite slots, each a library program number (0-199).
class FavoriteData : public Data, public SerializableData
{
public:
    static constexpr int numBanks = 1;
    static constexpr int numSlots = 8;

    FavoriteData();

    // Restores the default slots 0, 35, 67, 95, 108, 136, 151, 176.
    void initialize();

    // Slots outside bank 0, 0-7 read as 0 and are not written.
    int getFavorite(int bank, int slot) const;
    void setFavorite(int bank, int slot, int program);

    bool operator==(const FavoriteData& other) const { return slots == other.slots; }

    SerializedData serialize() const override;
    bool deserialize(const SerializedData& block) override;

private:
    static bool isSlot(int bank, int slot) { return bank == 0 && slot >= 0 && slot < numSlots; }

    std::array<std::int32_t, numSlots> slots;
};

} // namespace data
