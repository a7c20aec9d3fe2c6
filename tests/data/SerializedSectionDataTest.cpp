/*
 * Checks the section layout shared by the serialized records. The writer puts down a 32-byte
 * container header, then each section as a 32-byte header followed by its data. The reader parses
 * this back into the container tag and a list of tagged sections, and it refuses blocks that are
 * cut off or malformed.
 */
#include "data/serialization/SerializedSectionDataReader.h"
#include "data/serialization/SerializedSectionDataWriter.h"

#include <gtest/gtest.h>

namespace
{

// Copies a block into a byte vector so that slices of it can be compared.
std::vector<juce::uint8> bytesOf(const juce::MemoryBlock& block)
{
    auto* p = static_cast<const juce::uint8*>(block.getData());
    return {p, p + block.getSize()};
}

TEST(SerializedSectionDataTest, WritesHeadersAndSectionsInTheSharedLayout)
{
    data::SerializedData block;
    data::SerializedSectionDataWriter writer(block);
    writer.writeSection("ab", "xyz", 3);
    writer.writeTextSection("tvndTunSD", "t");
    writer.finish("cont");

    const auto bytes = bytesOf(block);
    // The length is a 32-byte container header, a 32-byte section header, 3 data bytes, a 32-byte
    // header for the text section, and then 't' and its zero byte.
    ASSERT_EQ(bytes.size(), 32u + 32u + 3u + 32u + 2u);
    const std::vector<juce::uint8> container{'c', 'o', 'n', 't', 0, 0, 0,    0,    32,   0,   69,
                                             0,   0,   0,   0,   0, 0, 0,    0,    0,    2,   0,
                                             0,   0,   0,   0,   0, 0, 0xff, 0xff, 0xff, 0xff};
    // The container header is compared byte for byte, and then the header of the first section.
    EXPECT_EQ(std::vector<juce::uint8>(bytes.begin(), bytes.begin() + 32), container);
    const std::vector<juce::uint8> section{'a', 'b', 0, 0, 0, 0, 0, 0, 32, 0, 3, 0, 0,    0,    0,    0,
                                           0,   0,   0, 0, 1, 0, 0, 0, 0,  0, 0, 0, 0xff, 0xff, 0xff, 0xff};
    EXPECT_EQ(std::vector<juce::uint8>(bytes.begin() + 32, bytes.begin() + 64), section);
    // A nine-character tag keeps its first eight; the text ends with a zero byte.
    EXPECT_EQ(std::string(bytes.begin() + 67, bytes.begin() + 75), "tvndTunS");
    // The text data starts at 32 + 32 + 3 + 32 = 99.
    EXPECT_EQ(bytes[99], 't');
    EXPECT_EQ(bytes[100], 0);

    data::SerializedSectionDataReader reader(block);
    ASSERT_TRUE(reader.read());
    EXPECT_EQ(reader.getContainerTag(), "cont");
    ASSERT_EQ(reader.getSections().size(), 2u);
    EXPECT_EQ(reader.getSections()[0].tag, "ab");
    EXPECT_EQ(reader.getSections()[0].data.toString(), "xyz");
    EXPECT_EQ(reader.getSections()[1].tag, "tvndTunS");
}

TEST(SerializedSectionDataTest, RefusesCutOffAndMalformedBlocks)
{
    data::SerializedData block;
    data::SerializedSectionDataWriter writer(block);
    writer.writeSection("ab", "xyz", 3);
    writer.finish("cont");

    // 66 bytes stop one byte before the end of the 3 data bytes, which run from 64 to 66. 7 bytes
    // are not even a whole container header.
    EXPECT_FALSE(data::SerializedSectionDataReader(data::SerializedData(block.getData(), 66)).read());
    EXPECT_FALSE(data::SerializedSectionDataReader(data::SerializedData(block.getData(), 7)).read());

    auto negative = block;
    // Offsets 42 and 45 lie inside the 32-byte header of the first section.
    negative[32 + 10] = static_cast<char>(0xf0);
    negative[32 + 13] = static_cast<char>(0xff); // section size below zero
    EXPECT_FALSE(data::SerializedSectionDataReader(negative).read());
}

} // namespace
