/*
 * Round-trips archives through the memory-based zip writer and reader. Written bytes are compared
 * with the reference archives from makeArchive and with a second build. Read-backs are compared
 * member by member. Hand-patched and plain files check that the reader drops members it will not
 * take and reports an error string instead.
 */
#include "file/TempFolder.h"
#include "file/ZipTestSupport.h"
#include "file/zip/MemoryBasedZipBuilder.h"
#include "file/zip/MemoryBasedZipUncompressor.h"

#include <gtest/gtest.h>

using namespace zip_test_support;

namespace
{

// The same seed always gives the same bytes, which the "again" members rely on. Taking the result
// mod 7 keeps every value between 0 and 6.
std::vector<juce::uint8> pseudoRandom(size_t size, juce::uint32 seed)
{
    std::vector<juce::uint8> data(size);
    for (auto& byte : data)
    {
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<juce::uint8>((seed >> 16) % 7); // compressible but not trivially
    }
    return data;
}

juce::MemoryBlock block(const std::vector<juce::uint8>& data)
{
    return {data.data(), data.size()};
}

// Adds the members in order with an empty third argument, and fails the test if writing reports
// false.
std::vector<juce::uint8> build(const std::vector<Member>& members)
{
    file::MemoryBasedZipBuilder builder;
    for (const auto& member : members)
        builder.addEntry(member.name, block(member.content), {});
    juce::MemoryOutputStream out;
    EXPECT_TRUE(builder.writeToStream(out));
    return toVector(out.getMemoryBlock());
}

class MemoryBasedZipTest : public ::testing::Test
{
protected:
    juce::File write(const std::vector<juce::uint8>& bytes, const juce::String& name = "test.zip")
    {
        return folder.write(name, bytes.data(), bytes.size());
    }
    TempFolder folder;
};

TEST_F(MemoryBasedZipTest, WritesExactlyTheExpectedArchive)
{
    const std::vector<Member> members{{"A", toVector(juce::String("hello hello hello hello"))},
                                      {"B", {}},
                                      {juce::String::fromUTF8("Pr\xc3\xb6gram.bin"), pseudoRandom(448, 1)},
                                      {"large", pseudoRandom(10000, 2)},
                                      // Members with the same bytes as earlier ones.
                                      {"A again", toVector(juce::String("hello hello hello hello"))},
                                      {"B again", {}},
                                      {"program again", pseudoRandom(448, 1)}};
    const auto written = build(members);
    // The output must match the reference byte for byte, and a second build must equal the first,
    // so nothing in the output varies between runs.
    EXPECT_EQ(written, makeArchive(members).data);
    EXPECT_EQ(written, build(members));
}

TEST_F(MemoryBasedZipTest, EmptyMemberIsAnEmptyDeflateStream)
{
    const auto written = build({{"E", {}}});
    // local header: method 8, time 0, date 0x4221, CRC 0, compressed 2, uncompressed 0, then "E" and 03 00
    const std::vector<juce::uint8> header{0x50, 0x4b, 0x03, 0x04, 10, 0, 0, 0, 8,   0, 0,
                                          0,    0x21, 0x42, 0,    0,  0, 0, 2, 0,   0, 0,
                                          0,    0,    0,    0,    1,  0, 0, 0, 'E', 3, 0};
    ASSERT_GE(written.size(), header.size());
    EXPECT_EQ(std::vector<juce::uint8>(written.begin(), written.begin() + static_cast<long>(header.size())),
              header);
}

TEST_F(MemoryBasedZipTest, ReadsBackMembersInDirectoryOrder)
{
    const std::vector<Member> members{
        {"A", toVector(juce::String("first"))},
        {juce::String::fromUTF8("\xe6\x97\xa5\xe6\x9c\xac.xml"), pseudoRandom(3000, 3)},
        {"E", {}}};
    file::MemoryBasedZipUncompressor zip(write(build(members)));
    ASSERT_EQ(zip.getNumEntries(), 3);
    EXPECT_EQ(zip.getEntryInformation(0).filename, "A");
    EXPECT_EQ(zip.getEntryInformation(1).filename, juce::String::fromUTF8("\xe6\x97\xa5\xe6\x9c\xac.xml"));
    // The same date word the written local header above carries.
    EXPECT_EQ(zip.getEntryInformation(1).fileDate, 0x4221);
    // An empty string means every member unpacked.
    EXPECT_TRUE(zip.uncompressAllEntries().isEmpty());
    for (const auto& member : members)
    {
        EXPECT_TRUE(zip.containsEntry(member.name));
        EXPECT_EQ(toVector(zip.getEntryData(member.name)), member.content);
    }
    EXPECT_FALSE(zip.containsEntry("missing"));
    EXPECT_EQ(zip.getEntryData("missing").getSize(), 0u);
    // Index 3 is one past the last of the three entries.
    EXPECT_EQ(zip.uncompressEntry(3), "Failed to open the zip file for reading");
}

TEST_F(MemoryBasedZipTest, FindsTheEndRecordOnlyBehindShortComments)
{
    const std::vector<Member> members{{"A", toVector(juce::String("x"))}};
    // A 1012-character archive comment still leaves the end record within the reader's search. One
    // more character moves it out of reach, and the file then reads as having no members.
    EXPECT_EQ(file::MemoryBasedZipUncompressor(
                  write(makeArchive(members, juce::String::repeatedString("c", 1012)).data))
                  .getNumEntries(),
              1);
    EXPECT_EQ(file::MemoryBasedZipUncompressor(
                  write(makeArchive(members, juce::String::repeatedString("c", 1013)).data))
                  .getNumEntries(),
              0);
}

TEST_F(MemoryBasedZipTest, KeepsTheFirstOfTwoMembersOfTheSameName)
{
    const auto written = build({{"A", toVector(juce::String("one"))}, {"A", toVector(juce::String("two"))}});
    file::MemoryBasedZipUncompressor zip(write(written));
    // Both directory entries count, but a lookup by name gives the first member's bytes.
    ASSERT_EQ(zip.getNumEntries(), 2);
    EXPECT_TRUE(zip.uncompressAllEntries().isEmpty());
    EXPECT_EQ(zip.getEntryData("A").toString(), "one");
}

TEST_F(MemoryBasedZipTest, RefusesFolderMembers)
{
    // The name ends in a slash; the report names this member, and it is left out of the lookup.
    file::MemoryBasedZipUncompressor zip(write(makeArchive({{"dir/", {}, false}, {"A", {1}}}).data));
    EXPECT_EQ(zip.uncompressAllEntries(), "Folder entry is not supported: dir/");
    EXPECT_FALSE(zip.containsEntry("dir/"));
}

TEST_F(MemoryBasedZipTest, NonArchivesHaveNoMembers)
{
    EXPECT_EQ(
        file::MemoryBasedZipUncompressor(write(toVector(juce::String("just some text")))).getNumEntries(), 0);
    // A file that does not exist reads as an empty archive rather than failing construction.
    EXPECT_EQ(file::MemoryBasedZipUncompressor(folder.file("absent.zip")).getNumEntries(), 0);
}

// Patches a field of the first member in both headers of a hand-made archive.
std::vector<juce::uint8> withSizes(std::vector<juce::uint8> archive, size_t directoryStart,
                                   juce::uint32 compressed, juce::uint32 uncompressed)
{
    // Writes the value little-endian into the four bytes starting at the given offset.
    auto put = [&archive](size_t at, juce::uint32 value)
    {
        for (int i = 0; i < 4; ++i)
            archive[at + static_cast<size_t>(i)] = static_cast<juce::uint8>(value >> (8 * i));
    };
    // Offsets 18 and 22 of a local header, and 20 and 24 of a central directory entry, hold the
    // compressed and uncompressed sizes.
    put(18, compressed);
    put(22, uncompressed);
    put(directoryStart + 20, compressed);
    put(directoryStart + 24, uncompressed);
    return archive;
}

TEST_F(MemoryBasedZipTest, RefusesMembersWithImplausibleSizes)
{
    const auto content = std::vector<juce::uint8>(100000, 0); // inflates 100000 bytes from a few hundred
    const auto archive = makeArchive({{"A", content}}).data;
    const auto compressed = static_cast<juce::uint32>(zlibRawDeflate(content.data(), content.size()).size());
    // 30 local header bytes, the one-byte name "A" and the deflated data; the central directory
    // starts right after them.
    const auto directoryStart = 30 + 1 + compressed;

    const struct
    {
        const char* what;
        juce::uint32 compressedSize, uncompressedSize;
    } cases[] = {{"inflates beyond its size", compressed, 1000},
                 {"larger than any real member", compressed, 17 * 1024 * 1024},
                 {"data beyond the end of the file", compressed + 100000, 100000}};
    // The true size is 100000, so 1000 is too small; 17 MiB is 17825792; and compressed plus
    // 100000 points past the end of the file. Each case must leave an error and no member A.
    for (const auto& c : cases)
    {
        file::MemoryBasedZipUncompressor zip(
            write(withSizes(archive, directoryStart, c.compressedSize, c.uncompressedSize)));
        EXPECT_TRUE(zip.uncompressAllEntries().isNotEmpty()) << c.what;
        EXPECT_FALSE(zip.containsEntry("A")) << c.what;
    }
}

} // namespace
