#include "data/FavoriteData.h"
#include "data/TuneOctData.h"
#include "data/TuneScaleData.h"

#include <gtest/gtest.h>

#include <cstring>

#include <vector>

namespace
{

using x58147_data::TuneOctData;
using x58147_data::TuneScaleData;

TEST(TuningDataTest, InitialTuningsAreEqualTemperament)
{
    TuneScaleData scale;
    for (int n = 0; n < 128; ++n)
    {
        ASSERT_EQ(n, scale.getNote(n));
        ASSERT_EQ(0, scale.getCentH(n));
        ASSERT_EQ(0, scale.getCentL(n));
    }
    TuneOctData octave;
    for (int n = 0; n < 12; ++n)
        ASSERT_EQ(n, octave.getNote(n));
}

TEST(TuningDataTest, EntriesHoldSevenBits)
{
    TuneScaleData scale;
    scale.setNote(60, 60);
    scale.setCentH(60, 64);
    scale.setCentL(60, 0x80 | 5);
    EXPECT_EQ(0, scale.getBytes()[182] & 0x80);
    EXPECT_EQ(5, scale.getCentL(60));
    EXPECT_EQ(64 * 128 + 5, scale.getCentH(60) * 128 + scale.getCentL(60));

    TuneOctData octave;
    octave.setNote(0, -1);
    EXPECT_EQ(0x7f, octave.getBytes()[0]);
    EXPECT_EQ(-1, octave.getNoteOffset(0));
    octave.setNote(11, 23);
    EXPECT_EQ(23, octave.getNoteOffset(11));
}

TEST(TuningDataTest, SetBytesZeroesTheRest)
{
    std::vector<std::uint8_t> source(400, 0x11);
    TuneScaleData scale;
    scale.setBytes(source.data(), 10);
    EXPECT_EQ(0x11, scale.getBytes()[9]);
    EXPECT_EQ(0, scale.getBytes()[10]);
    scale.setBytes(source.data(), source.size());
    EXPECT_EQ(0x11, scale.getBytes()[TuneScaleData::size - 1]);
}

TEST(TuningDataTest, AssignmentCopiesBytesOnlyCopyConstructionBoth)
{
    TuneScaleData source;
    source.setNote(5, 9);
    x58147_data::TuneScaleInformation sourceInformation;
    sourceInformation.setProgrammer("source");
    sourceInformation.setComment("source comment");
    source.setInformation(sourceInformation);

    TuneScaleData target;
    x58147_data::TuneScaleInformation targetInformation;
    targetInformation.setProgrammer("target");
    target.setInformation(targetInformation);

    target = source;
    EXPECT_EQ(0, std::memcmp(source.getBytes(), target.getBytes(), TuneScaleData::size));
    EXPECT_EQ(targetInformation, target.getInformation());

    TuneScaleData copy(source);
    EXPECT_EQ(9, copy.getNote(5));
    EXPECT_EQ(sourceInformation, copy.getInformation());
}

TEST(TuningDataTest, FavoritesDefaultsAndSlots)
{
    x58147_data::FavoriteData favorites;
    const int defaults[] = {0, 35, 67, 95, 108, 136, 151, 176};
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_EQ(defaults[slot], favorites.getFavorite(0, slot));
    favorites.setFavorite(0, 7, 199);
    favorites.setFavorite(0, 8, 5);
    favorites.setFavorite(1, 0, 5);
    EXPECT_EQ(199, favorites.getFavorite(0, 7));
    EXPECT_EQ(0, favorites.getFavorite(0, 0));
    favorites.initialize();
    EXPECT_EQ(176, favorites.getFavorite(0, 7));
}

} // namespace
