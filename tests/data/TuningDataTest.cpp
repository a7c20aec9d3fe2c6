/*
 * Checks ScaleTuningData, which has 128 entries of note, CentH and CentL; OctaveTuningData, which
 * has 12 note entries; and FavoriteData. The tests cover the default values, storage of seven bits
 * per byte, loading bytes, the different copy rules of assignment and copy construction, and the
 * favorite slots.
 */
#include "data/FavoriteData.h"
#include "data/OctaveTuningData.h"
#include "data/ScaleTuningData.h"

#include <gtest/gtest.h>

#include <cstring>

#include <vector>

namespace
{

using data::OctaveTuningData;
using data::ScaleTuningData;

TEST(TuningDataTest, InitialTuningsAreEqualTemperament)
{
    ScaleTuningData scale;
    for (int n = 0; n < 128; ++n)
    {
        ASSERT_EQ(n, scale.getNote(n));
        ASSERT_EQ(0, scale.getCentH(n));
        ASSERT_EQ(0, scale.getCentL(n));
    }
    OctaveTuningData octave;
    for (int n = 0; n < 12; ++n)
        ASSERT_EQ(n, octave.getNote(n));
}

TEST(TuningDataTest, EntriesHoldSevenBits)
{
    ScaleTuningData scale;
    scale.setNote(60, 60);
    scale.setCentH(60, 64);
    scale.setCentL(60, 0x80 | 5);
    // Each scale entry takes three bytes, so CentL of entry 60 is byte 60*3+2 = 182. Setting 0x85
    // stores only the low seven bits, 5.
    EXPECT_EQ(0, scale.getBytes()[182] & 0x80);
    EXPECT_EQ(5, scale.getCentL(60));
    // The fraction is CentH*128 + CentL, so 64*128 + 5 = 8197.
    EXPECT_EQ(64 * 128 + 5, scale.getFraction(60));
    scale.setCentL(60, 0);
    // Cents scale the fraction to 0 to 100: CentH 64 with CentL 0 gives 50, and 127*128+127 =
    // 16383 gives 100.
    EXPECT_EQ(50, scale.getCents(60));
    scale.setCentH(60, 127);
    scale.setCentL(60, 127);
    EXPECT_EQ(100, scale.getCents(60));

    OctaveTuningData octave;
    // -1 is stored as the seven-bit value 0x7f, and getNoteOffset reads it back as signed. A
    // positive offset such as 23 reads back unchanged.
    octave.setNote(0, -1);
    EXPECT_EQ(0x7f, octave.getBytes()[0]);
    EXPECT_EQ(-1, octave.getNoteOffset(0));
    octave.setNote(11, 23);
    EXPECT_EQ(23, octave.getNoteOffset(11));
}

TEST(TuningDataTest, SetBytesZeroesTheRest)
{
    std::vector<std::uint8_t> source(400, 0x11);
    ScaleTuningData scale;
    // Only 10 bytes are copied and the rest are zeroed. A 400-byte source is cut to
    // ScaleTuningData::size.
    scale.setBytes(source.data(), 10);
    EXPECT_EQ(0x11, scale.getBytes()[9]);
    EXPECT_EQ(0, scale.getBytes()[10]);
    scale.setBytes(source.data(), source.size());
    EXPECT_EQ(0x11, scale.getBytes()[ScaleTuningData::size - 1]);
}

TEST(TuningDataTest, AssignmentCopiesBytesOnlyCopyConstructionBoth)
{
    ScaleTuningData source;
    source.setNote(5, 9);
    data::ScaleTuningInformation sourceInformation;
    sourceInformation.setProgrammer("source");
    sourceInformation.setComment("source comment");
    source.setInformation(sourceInformation);

    ScaleTuningData target;
    data::ScaleTuningInformation targetInformation;
    targetInformation.setProgrammer("target");
    target.setInformation(targetInformation);

    // Assignment copies only the bytes and keeps the target's information. Copy construction takes
    // the information as well.
    target = source;
    EXPECT_EQ(0, std::memcmp(source.getBytes(), target.getBytes(), ScaleTuningData::size));
    EXPECT_EQ(targetInformation, target.getInformation());

    ScaleTuningData copy(source);
    EXPECT_EQ(9, copy.getNote(5));
    EXPECT_EQ(sourceInformation, copy.getInformation());
}

TEST(TuningDataTest, FavoritesDefaultsAndSlots)
{
    data::FavoriteData favorites;
    const int defaults[] = {0, 35, 67, 95, 108, 136, 151, 176};
    // Of the three writes, only slot 7 of row 0 is checked to have taken the new value. The writes
    // to slot 8 and to row 1 must not change slot 0 of row 0.
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_EQ(defaults[slot], favorites.getFavorite(0, slot));
    favorites.setFavorite(0, 7, 199);
    favorites.setFavorite(0, 8, 5);
    favorites.setFavorite(1, 0, 5);
    EXPECT_EQ(199, favorites.getFavorite(0, 7));
    EXPECT_EQ(0, favorites.getFavorite(0, 0));
    // initialize puts the default 176 back into slot 7.
    favorites.initialize();
    EXPECT_EQ(176, favorites.getFavorite(0, 7));
}

} // namespace
