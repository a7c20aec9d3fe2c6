/*
 * Checks ProgramData and ProgramParameterDescriptor. ProgramData is a fixed block of
 * ProgramData::size bytes with a name, a tuning and other fields at set offsets. A
 * ProgramParameterDescriptor reads one field from those bytes and turns it into a number or
 * display text. The tests change bytes through setBytes, read them back through the name, tuning
 * and descriptor accessors, and then check copying and initialize.
 */
#include "data/ProgramData.h"
#include "data/ProgramParameterDescriptor.h"
#include "data/ProgramTuning.h"

#include <gtest/gtest.h>

#include <cstring>

#include <vector>

namespace
{

using data::ProgramData;
using data::ProgramParameterDescriptor;

TEST(ProgramDataTest, InitProgramLayout)
{
    ProgramData program;
    // The init program starts with the "PROG" tag and a padded name, has a "SEQD" tag at offset
    // 96, and is all zero from offset 100 to the end.
    const auto* bytes = program.getBytes();
    EXPECT_EQ(0, std::memcmp(bytes, "PROGInit Program    ", 20));
    EXPECT_EQ(0, std::memcmp(bytes + 96, "SEQD", 4));
    EXPECT_EQ(0x80, bytes[20]);
    EXPECT_EQ(0xfc, bytes[63]);
    EXPECT_EQ(0xff, bytes[95]);
    for (size_t i = 100; i < ProgramData::size; ++i)
        ASSERT_EQ(0, bytes[i]) << i;
    // getProgramName keeps the space padding, so it is trimmed before comparing.
    EXPECT_EQ("Init Program", program.getProgramName().trimEnd());
    EXPECT_EQ(0, program.getTuning());
    EXPECT_EQ(0, program.getTuningIndex());
}

TEST(ProgramDataTest, InitProgramColumnTexts)
{
    ProgramData program;
    EXPECT_EQ("POLY", ProgramParameterDescriptor::voiceMode().getText(program));
    EXPECT_EQ("SAW", ProgramParameterDescriptor::vco1Wave().getText(program));
    EXPECT_EQ("SAW", ProgramParameterDescriptor::vco2Wave().getText(program));
    EXPECT_EQ("PITCH BEND", ProgramParameterDescriptor::sliderAssign().getText(program));
}

TEST(ProgramDataTest, ColumnTextsFollowTheBytes)
{
    struct Case
    {
        size_t offset;
        std::uint8_t value;
        const ProgramParameterDescriptor& descriptor;
        const char* text;
    };
    // A wave value outside the known list shows "Invalid!". A slider value that has no name shows
    // its number as "-- nn --", for example 0 and 35.
    const Case cases[] = {
        {64, 0xcf, ProgramParameterDescriptor::voiceMode(), "SIDE CHAIN"},
        {64, 0x03, ProgramParameterDescriptor::voiceMode(), "MONO"},
        {52, 0x3f, ProgramParameterDescriptor::vco1Wave(), "SQR"},
        {53, 0x40, ProgramParameterDescriptor::vco2Wave(), "TRI"},
        {52, 0xc0, ProgramParameterDescriptor::vco1Wave(), "Invalid!"},
        {72, 0, ProgramParameterDescriptor::sliderAssign(), "-- 00 --"},
        {72, 35, ProgramParameterDescriptor::sliderAssign(), "-- 35 --"},
        {72, 17, ProgramParameterDescriptor::sliderAssign(), "VCO1 PITCH"},
        {72, 71, ProgramParameterDescriptor::sliderAssign(), "VOICEMODE DEPTH"},
        {72, 78, ProgramParameterDescriptor::sliderAssign(), "GATE TIME"},
        {72, 200, ProgramParameterDescriptor::sliderAssign(), "GATE TIME"}, // clamped to 78
    };
    for (const auto& c : cases)
    {
        ProgramData program;
        // Only the one byte is changed in a copy of the init bytes, so every other field keeps its
        // init value.
        std::vector<std::uint8_t> bytes(program.getBytes(), program.getBytes() + ProgramData::size);
        bytes[c.offset] = c.value;
        program.setBytes(bytes.data(), bytes.size());
        EXPECT_EQ(c.text, c.descriptor.getText(program)) << c.offset << " " << int(c.value);
    }
}

TEST(ProgramDataTest, DescriptorsReadSignedFieldsAndStopAtTheEnd)
{
    ProgramData program;
    std::vector<std::uint8_t> bytes(ProgramData::size, 0);
    bytes[10] = 0x34;
    bytes[11] = 0xf2; // little-endian 0xf234
    program.setBytes(bytes.data(), bytes.size());

    const ProgramParameterDescriptor wide{"W", "W", -100, 100, 10, 2, 0, 8, true, 99};
    // The result comes from byte 11 alone, read as a signed byte: 0xf2 is 242, and 242 - 256 =
    // -14.
    EXPECT_EQ(-14, wide.getValue(program)); // top byte 0xf2
    EXPECT_EQ("", wide.getText(program));   // display type out of the table

    // A two-byte field starting at offset 447 reaches past the end of the program bytes. It reads
    // 0 instead of reading outside them.
    const ProgramParameterDescriptor pastEnd{"E", "E", 0, 100, 447, 2, 0, 8, false, 0};
    EXPECT_EQ(0, pastEnd.getValue(program));
}

TEST(ProgramDataTest, NameIsCutOrPaddedToTwelve)
{
    ProgramData program;
    // A longer name is cut to twelve characters. The byte after the name field, offset 16, stays
    // zero, and a shorter name is padded with spaces.
    program.setProgramName("FifteenCharName");
    EXPECT_EQ(0, std::memcmp(program.getBytes() + 4, "FifteenCharN", 12));
    EXPECT_EQ(0, program.getBytes()[16]);
    EXPECT_EQ("FifteenCharN", program.getProgramName());

    program.setProgramName("Bass");
    EXPECT_EQ(0, std::memcmp(program.getBytes() + 4, "Bass        ", 12));
    EXPECT_EQ(0, program.getBytes()[16]);
    EXPECT_EQ("Bass        ", program.getProgramName());
}

TEST(ProgramDataTest, NameReadsUpToSixteenCharactersOrAHighByte)
{
    std::vector<std::uint8_t> bytes(ProgramData::size, 0);
    // Seventeen letters are written from offset 4. Reading stops after sixteen, or at the first
    // byte with the high bit set: 0x80 at offset 9 leaves five characters.
    std::memcpy(bytes.data() + 4, "ABCDEFGHIJKLMNOPQ", 17);
    ProgramData program;
    program.setBytes(bytes.data(), bytes.size());
    EXPECT_EQ("ABCDEFGHIJKLMNOP", program.getProgramName());

    bytes[9] = 0x80;
    program.setBytes(bytes.data(), bytes.size());
    EXPECT_EQ("ABCDE", program.getProgramName());
}

TEST(ProgramDataTest, SetBytesShortAndLong)
{
    ProgramData program;
    std::vector<std::uint8_t> source(500, 0x5a);
    // A short source fills only the given count and zeroes the rest. A 500-byte source is cut to
    // ProgramData::size, and a count of zero clears every byte.
    program.setBytes(source.data(), 100);
    EXPECT_EQ(0x5a, program.getBytes()[99]);
    for (size_t i = 100; i < ProgramData::size; ++i)
        ASSERT_EQ(0, program.getBytes()[i]) << i;

    program.setBytes(source.data(), source.size());
    for (size_t i = 0; i < ProgramData::size; ++i)
        ASSERT_EQ(0x5a, program.getBytes()[i]) << i;

    program.setBytes(source.data(), 0);
    for (size_t i = 0; i < ProgramData::size; ++i)
        ASSERT_EQ(0, program.getBytes()[i]) << i;
}

TEST(ProgramDataTest, TuningEntries)
{
    struct Case
    {
        int raw;
        int tuning;
        int entry;
        const char* name;
    };
    // Raw values 255, 40 and 140 all fall back to entry 0, "Equal Temp". 40 and 140 still read
    // back through getTuning, but 255 reads as 0. Raw values 128 to 133 are user scales at entries
    // 23 to 28, and 134 to 139 are user octaves at entries 29 to 34.
    const Case cases[] = {{255, 0, 0, "Equal Temp"},     {40, 40, 0, "Equal Temp"},
                          {22, 22, 22, "DC003"},         {128, 128, 23, "UserScale1"},
                          {133, 133, 28, "UserScale6"},  {134, 134, 29, "UserOctave1"},
                          {139, 139, 34, "UserOctave6"}, {140, 140, 0, "Equal Temp"}};
    for (const auto& c : cases)
    {
        ProgramData program;
        program.setTuning(c.raw);
        // The raw byte is stored unchanged, even when getTuning or getTuningIndex reads it
        // differently.
        EXPECT_EQ(c.raw, program.getBytes()[ProgramData::tuningOffset]);
        EXPECT_EQ(c.tuning, program.getTuning()) << c.raw;
        EXPECT_EQ(c.entry, program.getTuningIndex()) << c.raw;
        EXPECT_EQ(c.name, data::ProgramTuning::getEntryName(c.entry));
        // Entry 0 stands for several raw values, so only the other entries are expected to turn
        // back into exactly the raw value they came from.
        if (c.entry != 0)
        {
            EXPECT_EQ(c.raw, data::ProgramTuning::entryToRawValue(c.entry));
        }
    }
}

TEST(ProgramDataTest, CopiesCarryBytesAndInformation)
{
    ProgramData source;
    source.setProgramName("Lead");
    data::ProgramInformation information;
    information.setProgrammer("someone");
    information.setComment("bright");
    source.setInformation(information);

    ProgramData copy(source);
    ProgramData assigned;
    assigned = source;
    for (const auto* target : {&copy, &assigned})
    {
        EXPECT_EQ(0, std::memcmp(source.getBytes(), target->getBytes(), ProgramData::size));
        EXPECT_EQ(information, target->getInformation());
    }

    // initialize resets the bytes to the init program but keeps the information.
    assigned.initialize();
    EXPECT_EQ("Init Program    ", assigned.getProgramName());
    EXPECT_EQ(information, assigned.getInformation());
}

} // namespace
