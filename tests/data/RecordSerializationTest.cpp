/*
 * Checks the serialized form of programs, tunings and whole libraries. Each is a container of
 * tagged sections, written by SerializedSectionDataWriter and read by SerializedSectionDataReader.
 * A record writes its bytes and its information text as sections. deserialize returns false for a
 * block of the wrong kind, a cut-off block or XML of another kind, and in the failing cases shown
 * it leaves the target unchanged.
 */
#include "base/XmlText.h"
#include "data/LibraryData.h"
#include "data/serialization/SerializedSectionDataReader.h"
#include "data/serialization/SerializedSectionDataWriter.h"
#include "data/xml/ProgramInformationXmlReaderWriter.h"

#include <gtest/gtest.h>

namespace
{

// A program with a short padded name, raw tuning 130 and an information comment that is not ASCII,
// so the UTF-8 text must survive the round trip.
data::ProgramData makeProgram()
{
    data::ProgramData program;
    program.setProgramName("Bass");
    program.setTuning(130);
    data::ProgramInformation information;
    information.setProgrammer("Someone");
    information.setComment(juce::String::fromUTF8("Deep \xe2\x99\xaa"));
    program.setInformation(information);
    return program;
}

TEST(RecordSerializationTest, ProgramBlockHasTheDocumentedLengthAndReadsBackExactly)
{
    data::ProgramData empty;
    const auto xml = base::XmlText::toText(*data::ProgramInformationXmlReaderWriter::createXml({}));
    // The expected length is a 32-byte container header, a 32-byte section header, 448 program
    // bytes, and a second 32-byte header. After that come the information XML and the zero byte
    // that ends a text section.
    EXPECT_EQ(empty.serialize().getSize(), 32u + 32u + 448u + 32u + xml.getNumBytesAsUTF8() + 1u);

    const auto program = makeProgram();
    const auto block = program.serialize();
    data::ProgramData read;
    ASSERT_TRUE(read.deserialize(block));
    EXPECT_EQ(std::memcmp(read.getBytes(), program.getBytes(), 448), 0);
    EXPECT_EQ(read.getInformation(), program.getInformation());
    // Serializing the copy that was read gives an identical block, so nothing is lost or
    // reordered.
    EXPECT_EQ(read.serialize(), block);
}

TEST(RecordSerializationTest, ProgramEdgeCases)
{
    const auto program = makeProgram();
    const auto libraryBlock = data::LibraryData().serialize();
    auto target = program;
    // A library block has a different container tag, so the program refuses it and keeps its name.
    EXPECT_FALSE(target.deserialize(libraryBlock));
    EXPECT_EQ(target.getProgramName(), "Bass        ");

    const auto block = program.serialize();
    // The block is cut off inside the program bytes, 200 bytes after the two headers. This fails
    // too and again leaves the program unchanged.
    EXPECT_FALSE(target.deserialize(data::SerializedData(block.getData(), 32 + 32 + 200)));
    EXPECT_EQ(target.getProgramName(), "Bass        ");

    // 100 bytes and no information section: the rest is zero and the texts stay.
    data::SerializedData shortBlock;
    data::SerializedSectionDataWriter writer(shortBlock);
    // This block is written by hand with the same tags a program uses. Its data section is shorter
    // than a full program, and the reader still accepts it.
    writer.writeSection("slvrPrgD", program.getBytes(), 100);
    writer.finish("slvrProg");
    ASSERT_TRUE(target.deserialize(shortBlock));
    EXPECT_EQ(target.getBytes()[99], program.getBytes()[99]);
    for (size_t i = 100; i < 448; ++i)
        ASSERT_EQ(target.getBytes()[i], 0) << i;
    // With no information section, the information the program already had stays.
    EXPECT_EQ(target.getInformation().getProgrammer(), "Someone");

    data::SerializedData badXml;
    data::SerializedSectionDataWriter badWriter(badXml);
    // A text section whose XML has another root element makes deserialize fail.
    badWriter.writeTextSection("slvrPrgI", "<other/>");
    badWriter.finish("slvrProg");
    EXPECT_FALSE(target.deserialize(badXml));
}

TEST(RecordSerializationTest, TuningsKeepTheirLayoutAndReadBackBySectionOrder)
{
    data::ScaleTuningData scale;
    scale.setNote(5, 70);
    scale.setCentL(127, 9);
    data::ScaleTuningInformation texts;
    texts.setComment("scale text");
    scale.setInformation(texts);

    // The bytes section and the text section of a scale tuning share one tag, so the reader tells
    // them apart by their order.
    const auto block = scale.serialize();
    data::SerializedSectionDataReader reader(block);
    ASSERT_TRUE(reader.read());
    EXPECT_EQ(reader.getContainerTag(), "tvndTunS");
    ASSERT_EQ(reader.getSections().size(), 2u);
    EXPECT_EQ(reader.getSections()[0].tag, "tvndTunS");
    EXPECT_EQ(reader.getSections()[0].data.getSize(), 384u);
    EXPECT_EQ(reader.getSections()[1].tag, "tvndTunS");

    data::ScaleTuningData read;
    ASSERT_TRUE(read.deserialize(block));
    EXPECT_EQ(std::memcmp(read.getBytes(), scale.getBytes(), 384), 0);
    EXPECT_EQ(read.getInformation().getComment(), "scale text");

    data::OctaveTuningData octave;
    octave.setNote(0, 0x7f);
    data::OctaveTuningData readOctave;
    ASSERT_TRUE(readOctave.deserialize(octave.serialize()));
    // 0x7f written to the first byte reads back as note offset -1.
    EXPECT_EQ(readOctave.getNoteOffset(0), -1);
    // An octave tuning refuses the block of a scale tuning.
    EXPECT_FALSE(readOctave.deserialize(block));
}

TEST(RecordSerializationTest, LibraryRoundTripRestoresProgramsFavoritesAndTunings)
{
    auto library = std::make_unique<data::LibraryData>();
    // Program 199 is the last program, so the round trip covers the far end of the list.
    library->getProgram(199) = makeProgram();
    library->getFavoriteData().setFavorite(0, 3, 42);
    library->getScaleTuning(5).setCentH(0, 77);
    library->getOctaveTuning(0).setCentL(11, 66);
    data::OctaveTuningInformation texts;
    texts.setProgrammer("octave author");
    library->getOctaveTuning(2).setInformation(texts);

    const auto block = library->serialize();
    auto read = std::make_unique<data::LibraryData>();
    ASSERT_TRUE(read->deserialize(block));
    EXPECT_EQ(read->getProgram(199).getInformation(), library->getProgram(199).getInformation());
    EXPECT_EQ(read->getProgram(199).getProgramName(), "Bass        ");
    EXPECT_EQ(read->getFavoriteData().getFavorite(0, 3), 42);
    EXPECT_EQ(read->getScaleTuning(5).getCentH(0), 77);
    EXPECT_EQ(read->getOctaveTuning(0).getCentL(11), 66);
    EXPECT_EQ(read->getOctaveTuning(2).getInformation().getProgrammer(), "octave author");
    EXPECT_EQ(read->serialize(), block);
}

} // namespace
