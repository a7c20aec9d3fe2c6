/*
 * Tests the file readers and writers for libraries, presets, single programs, and scale and octave
 * tunings. Each file stores its records as members of an archive, with an XML directory member
 * last. Files are written to a temporary folder, sometimes damaged by rewriting their members with
 * the DataFileTestSupport helpers, and read back with the reader for a chosen kind. Readers return
 * an int code from FileErrorCodes, and writers return a base write code. The checks cover
 * byte-exact round trips, member order and directory text, which kinds of file each reader
 * accepts, and the code each kind of damage must produce.
 */
#include "DataFileTestSupport.h"
#include "TestSupport.h"
#include "data/PresetData.h"
#include "file/FileErrorCodes.h"
#include "file/LibraryFileReader.h"
#include "file/LibraryFileWriter.h"
#include "file/OctaveTuningFileReader.h"
#include "file/OctaveTuningFileWriter.h"
#include "file/PresetFileReader.h"
#include "file/PresetFileWriter.h"
#include "file/ProgramFileReader.h"
#include "file/ProgramFileWriter.h"
#include "file/ScaleTuningFileReader.h"
#include "file/ScaleTuningFileWriter.h"

#include <gtest/gtest.h>

using namespace data_file_test_support;
using namespace file;

namespace
{

class ContainerFileTest : public ::testing::Test
{
protected:
    void SetUp() override { test_support::resetSingletons(); }
    void TearDown() override { test_support::resetSingletons(); }

    // Writes the library into the temporary folder and expects success. Every call with the
    // default name overwrites the same file, so each damage case starts from a fresh copy.
    juce::File writeLibrary(const data::LibraryData& library, const juce::String& name = "lib.slvrlib")
    {
        const auto path = folder.file(name);
        EXPECT_EQ(LibraryFileWriter(&library).write(path), base::WriteErrorNoError);
        return path;
    }

    TempFolder folder;
};

TEST_F(ContainerFileTest, LibraryRoundTripKeepsEveryProgramByteAndText)
{
    const auto original = makeDistinctLibrary();
    const auto path = writeLibrary(*original);

    auto read = std::make_unique<data::LibraryData>();
    ASSERT_EQ(LibraryFileReader(read.get()).read(path), ReadErrorNoError);
    // Programs must match over ProgramData::size bytes and in their information texts. Scale and
    // octave tunings are compared over 384 and 36 bytes respectively.
    for (int i = 0; i < original->numPrograms; ++i)
    {
        const auto& a = original->getProgram(i);
        const auto& b = read->getProgram(i);
        ASSERT_EQ(std::memcmp(a.getBytes(), b.getBytes(), data::ProgramData::size), 0) << i;
        EXPECT_EQ(a.getInformation(), b.getInformation()) << i;
    }
    EXPECT_EQ(read->getFavoriteData(), original->getFavoriteData());
    for (int i = 0; i < original->numTunings; ++i)
    {
        EXPECT_EQ(
            std::memcmp(read->getScaleTuning(i).getBytes(), original->getScaleTuning(i).getBytes(), 384), 0);
        EXPECT_EQ(
            std::memcmp(read->getOctaveTuning(i).getBytes(), original->getOctaveTuning(i).getBytes(), 36), 0);
    }
}

TEST_F(ContainerFileTest, LibraryFileHasItsMembersInOrderAndTheDirectoryInTheDefaultTextFormat)
{
    const auto members = readMembers(writeLibrary(data::LibraryData()));
    // 426 members: one favorites member, a binary and an information member for each of 200
    // programs (400), and the same pair for each of six scale and six octave tunings (24), plus
    // the directory. So 1 + 400 + 24 + 1 = 426, with scale tunings from index 401 and octave
    // tunings from 413.
    ASSERT_EQ(members.size(), 426u);
    EXPECT_EQ(members[0].first, "FavoriteData.fav_data");
    EXPECT_EQ(members[1].first, "Prog_000.prog_bin");
    EXPECT_EQ(members[2].first, "Prog_000.prog_info");
    EXPECT_EQ(members[400].first, "Prog_199.prog_info");
    EXPECT_EQ(members[401].first, "TunS_000.TunS_bin");
    EXPECT_EQ(members[413].first, "TunO_000.TunO_bin");
    EXPECT_EQ(members[424].first, "TunO_005.TunO_info");
    EXPECT_EQ(members[425].first, "FileInformation.xml");

    const auto directory = members[425].second.toString();
    // The directory is compared as exact text, with CRLF line ends, two-space indents and the
    // Contents attributes wrapped onto a second line. Any change to how the writer lays it out
    // fails here.
    EXPECT_TRUE(directory.startsWith(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<QuonTVLibrarian_Data>\r\n"
        "  <Product>selvarine</Product>\r\n"
        "  <Contents NumFavoriteData=\"1\" NumProgramData=\"200\" NumPresetInformation=\"0\"\r\n"
        "            NumTuneScaleData=\"6\" NumTuneOctData=\"6\">\r\n"
        "    <FavoriteData>\r\n      <File>FavoriteData.fav_data</File>\r\n"
        "    </FavoriteData>\r\n    <ProgramData>\r\n"
        "      <Information>Prog_000.prog_info</Information>\r\n"
        "      <ProgramBinary>Prog_000.prog_bin</ProgramBinary>\r\n"))
        << directory;
    EXPECT_TRUE(directory.endsWith("  </Contents>\r\n</QuonTVLibrarian_Data>\r\n"));
    // An empty program information member still holds both elements, written empty.
    EXPECT_EQ(members[2].second.toString(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<selvarine_ProgramInformation>\r\n"
              "  <Programmer></Programmer>\r\n  <Comment></Comment>\r\n</selvarine_ProgramInformation>\r\n");
}

TEST_F(ContainerFileTest, PresetFileRoundTrip)
{
    auto preset = std::make_unique<data::PresetData>();
    auto& information = preset->getPresetInformation();
    information.setDataID("ID1");
    information.setName("Factory");
    information.setAuthor("Quon");
    information.setVersion(3);
    information.setNumOfProg(120);
    information.setDate("2013/01/01");
    information.setPrefix("F");
    information.setCopyright("(c)");
    preset->getProgram(199).setProgramName("Last");
    const auto path = folder.file("p.slvrpreset");
    ASSERT_EQ(PresetFileWriter(preset.get()).write(path), base::WriteErrorNoError);

    const auto members = readMembers(path);
    // 402 members: the preset information first, a binary and an information member for each of
    // 200 programs, and the directory last. All 200 programs are written even though the count in
    // the information is set to 120.
    ASSERT_EQ(members.size(), 402u);
    EXPECT_EQ(members.front().first, "PresetInformation.xml");
    EXPECT_EQ(members.back().first, "FileInformation.xml");

    auto read = std::make_unique<data::PresetData>();
    ASSERT_EQ(PresetFileReader(read.get()).read(path), ReadErrorNoError);
    EXPECT_EQ(read->getPresetInformation(), information);
    EXPECT_EQ(read->getProgram(199).getProgramName(), "Last        ");
}

TEST_F(ContainerFileTest, SingleRecordFilesAndReadingAcrossKinds)
{
    const auto library = makeDistinctLibrary();
    const auto libraryPath = writeLibrary(*library);

    data::ProgramData program;
    // The program reader accepts a library file and takes its first program, compared over 448
    // bytes.
    ASSERT_EQ(ProgramFileReader(&program).read(libraryPath), ReadErrorNoError);
    EXPECT_EQ(std::memcmp(program.getBytes(), library->getProgram(0).getBytes(), 448), 0);

    const auto programPath = folder.file("one.slvrprog");
    ASSERT_EQ(ProgramFileWriter(&library->getProgram(7)).write(programPath), base::WriteErrorNoError);
    // A single-program file has just three members, and the library reader refuses it for lacking
    // favorites.
    EXPECT_EQ(readMembers(programPath).size(), 3u);
    ASSERT_EQ(ProgramFileReader(&program).read(programPath), ReadErrorNoError);
    EXPECT_EQ(program.getInformation().getProgrammer(), "Programmer 7");
    auto other = std::make_unique<data::LibraryData>();
    EXPECT_EQ(LibraryFileReader(other.get()).read(programPath), ReadErrorFavoriteDataMissing);

    // A tuning file takes the bytes; the target keeps its own texts.
    data::ScaleTuningData scale = library->getScaleTuning(3);
    data::ScaleTuningInformation texts;
    texts.setProgrammer("Someone");
    scale.setInformation(texts);
    const auto scalePath = folder.file("s.slvrtuns");
    ASSERT_EQ(ScaleTuningFileWriter(&scale).write(scalePath), base::WriteErrorNoError);
    // Unlike a library directory, the tuning file's directory gives no favorites count.
    EXPECT_FALSE(readMembers(scalePath).back().second.toString().contains("NumFavoriteData"));
    data::ScaleTuningData readScale;
    ASSERT_EQ(ScaleTuningFileReader(&readScale).read(scalePath), ReadErrorNoError);
    EXPECT_EQ(readScale.getCentL(3), 103);
    EXPECT_EQ(readScale.getInformation().getProgrammer(), "");

    data::OctaveTuningData octave = library->getOctaveTuning(2);
    const auto octavePath = folder.file("o.slvrtuno");
    ASSERT_EQ(OctaveTuningFileWriter(&octave).write(octavePath), base::WriteErrorNoError);
    data::OctaveTuningData readOctave;
    ASSERT_EQ(OctaveTuningFileReader(&readOctave).read(octavePath), ReadErrorNoError);
    EXPECT_EQ(readOctave.getCentH(2), 52);
    // An octave reader given a scale tuning file reports missing octave data instead of reading
    // the scale bytes.
    EXPECT_EQ(OctaveTuningFileReader(&readOctave).read(scalePath), ReadErrorOctaveTuningDataMissing);
}

// Picks the reader readAs uses.
enum class Target
{
    library,
    program,
    scale,
    octave,
    preset
};

// Lists more records in the directory, after those already there.
std::function<void(Members&)> listMore(const juce::String& element, int times)
{
    // Captures element and times by value, because the returned damage runs later inside rewrite.
    // replaceText swaps the directory's closing Contents tag for the repeated text followed by the
    // tag.
    return [element, times](Members& m)
    {
        replaceText(m, "FileInformation.xml", "</Contents>",
                    juce::String::repeatedString(element, times) + "</Contents>");
    };
}

// A directory record naming program 0's information and binary members. It is used to list more
// programs than a library holds, or to name one member many times.
const juce::String program0 = "<ProgramData><Information>Prog_000.prog_info</"
                              "Information><ProgramBinary>Prog_000.prog_bin</ProgramBinary>"
                              "</ProgramData>";

// Reads path with the reader for target into a fresh object and returns its code. Every object is
// built up front so each branch has one, and -1 is reached only for a value outside the enum.
int readAs(Target target, const juce::File& path)
{
    auto library = std::make_unique<data::LibraryData>();
    auto preset = std::make_unique<data::PresetData>();
    data::ProgramData program;
    data::ScaleTuningData scale;
    data::OctaveTuningData octave;
    switch (target)
    {
    case Target::library:
        return LibraryFileReader(library.get()).read(path);
    case Target::program:
        return ProgramFileReader(&program).read(path);
    case Target::scale:
        return ScaleTuningFileReader(&scale).read(path);
    case Target::octave:
        return OctaveTuningFileReader(&octave).read(path);
    case Target::preset:
        return PresetFileReader(preset.get()).read(path);
    }
    return -1;
}

TEST_F(ContainerFileTest, DamagedFilesGiveTheCodeOfTheirFault)
{
    // The cases cover missing and resized members, a foreign product name or root in the directory
    // or in information members, more directory records than the kind allows, and XML built to
    // nest deeply or hold huge element counts. The comment and quote cases hide their nesting from
    // a scan that ignores XML syntax. The element bombs repeat 100,000 empty elements in the
    // directory, or 10,000 in each of ten program information members, and each must be refused
    // with the listed code.
    const struct
    {
        const char* what;
        // Runs inside rewrite on the file's members, before the read.
        std::function<void(Members&)> damage;
        Target target;
        // The reader's int code for this damage. ReadErrorNoError cases show what readers accept:
        // a program member padded to 500 bytes, another product name when only programs or octave
        // tunings are read, another scale information root for the scale reader, and all 200
        // program records replaced by 200 copies of program 0's record.
        int expected;
    } cases[] = {
        {"missing program member", [](Members& m) { m.erase(m.begin() + 11); }, // Prog_005.prog_bin
         Target::library, ReadErrorProgramDataMissing},
        {"447-byte program", [](Members& m) { member(m, "Prog_003.prog_bin").setSize(447); }, Target::library,
         ReadErrorFailedToReadProgramBinary},
        {"500-byte program", [](Members& m) { member(m, "Prog_003.prog_bin").setSize(500, true); },
         Target::library, ReadErrorNoError},
        {"wrong product", [](Members& m) { replaceText(m, "FileInformation.xml", ">selvarine<", ">other<"); },
         Target::library, ReadErrorDifferentTargetDevice},
        {"brontane library",
         [](Members& m) { replaceText(m, "FileInformation.xml", ">selvarine<", ">brontane<"); },
         Target::library, ReadErrorFavoriteDataMissing},
        {"brontane programs",
         [](Members& m) { replaceText(m, "FileInformation.xml", ">selvarine<", ">brontane<"); },
         Target::program, ReadErrorNoError},
        {"tavernode tunings",
         [](Members& m) { replaceText(m, "FileInformation.xml", ">selvarine<", ">tavernode<"); },
         Target::octave, ReadErrorNoError},
        {"no directory", [](Members& m) { m.pop_back(); }, Target::library,
         ReadErrorFailedToParseXmlDocument},
        {"wrong directory root",
         [](Members& m) { replaceText(m, "FileInformation.xml", "QuonTVLibrarian_Data", "Other"); },
         Target::library, ReadErrorInvalidXmlDocument},
        {"tavernode scale root",
         [](Members& m)
         { replaceText(m, "TunS_002.TunS_info", "selvarine_TuneScale", "tavernode_TuneScale"); },
         Target::scale, ReadErrorNoError},
        {"unknown scale root",
         [](Members& m)
         { replaceText(m, "TunS_002.TunS_info", "selvarine_TuneScale", "brontane_TuneScale"); },
         Target::library, ReadErrorFailedToReadScaleTuningInformation},
        {"short octave", [](Members& m) { member(m, "TunO_001.TunO_bin").setSize(35); }, Target::library,
         ReadErrorFailedToReadOctaveTuningBinary},
        {"unreadable favorites", [](Members& m) { member(m, "FavoriteData.fav_data").setSize(10); },
         Target::library, ReadErrorFailedToReadFavoriteData},
        {"program information root",
         [](Members& m) { replaceText(m, "Prog_009.prog_info", "selvarine_Program", "x_Program"); },
         Target::program, ReadErrorFailedToReadProgramInformation},
        {"201 programs", listMore(program0, 1), Target::program, ReadErrorFailedToReadProgramBinary},
        {"one program named 2,000 times", listMore(program0, 2000), Target::library,
         ReadErrorFailedToReadProgramBinary},
        {"7 scale tunings",
         listMore("<TuneScaleData><Information>a</Information><TuneScaleBinary>b</TuneScaleBinary></"
                  "TuneScaleData>",
                  1),
         Target::scale, ReadErrorFailedToReadScaleTuningBinary},
        {"7 octave tunings",
         listMore("<TuneOctData><Information>a</Information><TuneOctBinary>b</TuneOctBinary></TuneOctData>",
                  1),
         Target::octave, ReadErrorFailedToReadOctaveTuningBinary},
        {"2 favorite records", listMore("<FavoriteData><File>FavoriteData.fav_data</File></FavoriteData>", 1),
         Target::library, ReadErrorFailedToReadFavoriteData},
        {"2 preset records", listMore("<PresetInformation><File>a</File></PresetInformation>", 2),
         Target::preset, ReadErrorFailedToReadPresetInformation},
        {"nesting hidden from a plain scan in comments", listMore("<a><!--</-->", 60000), Target::library,
         ReadErrorFailedToParseXmlDocument},
        {"nesting hidden from a plain scan in quotes",
         [](Members& m)
         {
             replaceText(m, "Prog_009.prog_info", "<Programmer>",
                         juce::String::repeatedString("<a x=\"/>\">", 60000) + "<Programmer>");
         },
         Target::library, ReadErrorFailedToReadProgramInformation},
        {"element bomb", listMore("<a/>", 100000), Target::library, ReadErrorFailedToParseXmlDocument},
        {"documents that add up to an element bomb",
         [](Members& m)
         {
             for (int i = 0; i < 10; ++i)
                 replaceText(m, "Prog_00" + juce::String(i) + ".prog_info", "<Programmer>",
                             juce::String::repeatedString("<a/>", 10000) + "<Programmer>");
         },
         Target::library, ReadErrorFailedToReadProgramInformation},
        {"every program in one member",
         [](Members& m)
         {
             auto& directory = member(m, "FileInformation.xml");
             const auto text = directory.toString();
             const auto start = text.indexOf("<ProgramData>");
             const auto end = text.lastIndexOf("</ProgramData>") + juce::String("</ProgramData>").length();
             const auto changed =
                 text.substring(0, start) + juce::String::repeatedString(program0, 200) + text.substring(end);
             directory = juce::MemoryBlock(changed.toRawUTF8(), changed.getNumBytesAsUTF8());
         },
         Target::library, ReadErrorNoError},
    };
    // One distinct library is reused; writeLibrary rewrites the same path for each case, so
    // earlier damage never carries over.
    const auto library = makeDistinctLibrary();
    for (const auto& c : cases)
    {
        const auto path = writeLibrary(*library);
        rewrite(path, c.damage);
        EXPECT_EQ(readAs(c.target, path), c.expected) << c.what;
    }

    // A plain text file is not an archive at all, so the library reader returns the decompression
    // error code.
    const auto text = folder.file("text.slvrlib");
    text.replaceWithText("not an archive");
    EXPECT_EQ(readAs(Target::library, text), ReadErrorFailedToUncompressZipFile);
}

TEST_F(ContainerFileTest, FavoritesAndPresetDocumentsFillOnlyWhatTheyHold)
{
    const auto path = writeLibrary(data::LibraryData());
    rewrite(path,
            [](Members& m)
            {
                // Two banks, the first with six values. ' +7x' reads as 7 and 'abc' as 0. 1000
                // gives 95, the value a reset library holds in slot 3, so an out-of-range value is
                // not taken. -1 and 200 also come back as values other than those written, and
                // slots 6 and 7 get no Data at all.
                const juce::String three =
                    "<selvarine_Favorite><Bank><Data>5</Data><Data> +7x</Data><Data>abc</Data>"
                    "<Data>1000</Data><Data>-1</Data><Data>200</Data>"
                    "</Bank><Bank><Data>9</Data></Bank></selvarine_Favorite>";
                // The length passed is the character count, which equals the UTF-8 byte count
                // because the text is plain ASCII.
                member(m, "FavoriteData.fav_data") = juce::MemoryBlock(three.toRawUTF8(), three.length());
            });
    auto library = std::make_unique<data::LibraryData>();
    ASSERT_EQ(LibraryFileReader(library.get()).read(path), ReadErrorNoError);
    const int expected[] = {5, 7, 0, 95, 108, 136, 151, 176};
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_EQ(library->getFavoriteData().getFavorite(0, slot), expected[slot]) << slot;

    auto preset = std::make_unique<data::PresetData>();
    preset->getPresetInformation().setNumOfProg(20);
    const auto presetPath = folder.file("p.slvrpreset");
    ASSERT_EQ(PresetFileWriter(preset.get()).write(presetPath), base::WriteErrorNoError);
    // Renaming the NumOfProg element hides it, and the reader then reports 200 rather than the 20
    // that was written.
    rewrite(presetPath, [](Members& m) { replaceText(m, "PresetInformation.xml", "NumOfProg", "Other"); });
    ASSERT_EQ(PresetFileReader(preset.get()).read(presetPath), ReadErrorNoError);
    EXPECT_EQ(preset->getPresetInformation().getNumOfProg(), 200);
    // A library file has no preset information member, so reading it as a preset reports the
    // information missing.
    EXPECT_EQ(readAs(Target::preset, path), ReadErrorPresetInformationMissing);
}

} // namespace
