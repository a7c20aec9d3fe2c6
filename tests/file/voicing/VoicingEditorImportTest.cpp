/*
 * Writes built voicing editor files to a temporary folder and checks what the importer puts into a
 * library. It also checks which error code each kind of damaged file gives. Each import gets a
 * fresh library, so a failed case leaves nothing behind for the next one.
 */
#include "data/LibraryData.h"
#include "file/FileErrorCodes.h"
#include "file/TempFolder.h"
#include "file/ZipTestSupport.h"
#include "file/voicing/VoicingEditorFileBuilder.h"
#include "file/voicing/VoicingEditorLibraryDataImporter.h"

#include <gtest/gtest.h>

using namespace file;
using voicing_test_support::VoicingEditorFile;
using zip_test_support::Bytes;

namespace
{

class VoicingEditorImportTest : public ::testing::Test
{
protected:
    // Saves the bytes as a file and returns the importer's error code; the imported data lands in
    // the current library.
    int import(const Bytes& bytes)
    {
        const auto path = folder.write("lib.slvre_all", bytes.data.data(), bytes.size());
        return VoicingEditorLibraryDataImporter(library.get()).read(path);
    }

    TempFolder folder;
    std::unique_ptr<data::LibraryData> library = std::make_unique<data::LibraryData>();
};

TEST_F(VoicingEditorImportTest, ImportsProgramsTextsAndFavorites)
{
    ASSERT_EQ(import(VoicingEditorFile().build()), ReadErrorNoError);
    EXPECT_EQ(library->getProgram(199).getBytes()[0], 199);
    // 5 + 447 is 452, which is stored as a byte, so the expected value is 196.
    EXPECT_EQ(library->getProgram(5).getBytes()[447], static_cast<std::uint8_t>(5 + 447));
    EXPECT_EQ(library->getProgram(0).getInformation().getProgrammer(), "P0");
    EXPECT_EQ(library->getProgram(1).getInformation().getProgrammer(), "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_EQ(library->getProgram(1).getInformation().getComment(), juce::String::charToString(0xe9));
    // Favorite slot 7 holds 190 + 7 = 197.
    EXPECT_EQ(library->getFavoriteData().getFavorite(0, 7), 197);
}

TEST_F(VoicingEditorImportTest, EachCheckHasItsOwnCode)
{
    auto cut = [](Bytes bytes, size_t size)
    {
        bytes.data.resize(size);
        return bytes;
    };
    const auto valid = VoicingEditorFile().build();
    // Outer header, set header, then 200 programs of a 32-byte header and 592 bytes each: 124864,
    // where the global chunk begins.
    const auto programsEnd = 32 + 32 + 200 * (32 + 592);

    VoicingEditorFile wrongFirst, fewPrograms, wrongProgram, wrongGlobal, twoChunks, favoriteOutOfRange;
    wrongFirst.firstTag = "8147XXXX";
    fewPrograms.numPrograms = 199;
    wrongProgram.programTag = "8147PrgX";
    wrongGlobal.globalTag = "8147GlbX"; // no longer a global chunk: ignored
    twoChunks.withExtra = false;
    favoriteOutOfRange.firstFavorite = 193; // the last slot names program 200, which there is not

    const struct
    {
        const char* what;
        Bytes file;
        int expected;
    } cases[] = {
        {"shorter than a header tag", cut(valid, 5), ReadErrorInvalidType2},
        {"first tag", wrongFirst.build(), ReadErrorInvalidType3},
        {"199 programs", fewPrograms.build(), ReadErrorInvalidProgramNumber},
        {"program tag", wrongProgram.build(), ReadErrorInvalidType6},
        {"unknown chunk instead of global data", wrongGlobal.build(), ReadErrorNoError},
        {"ends after two chunks", twoChunks.build(), ReadErrorInvalidType1},
        {"ends inside a program header", cut(valid, 32 + 32 + 4), ReadErrorInvalidType5},
        {"ends inside program bytes", cut(valid, 32 + 32 + 32 + 447), ReadErrorReadData},
        {"ends inside global data", cut(valid, static_cast<size_t>(programsEnd + 32 + 90)),
         ReadErrorReadData},
    };
    for (const auto& c : cases)
    {
        // A fresh library per case, so a case that fails part way cannot make a later one pass.
        library = std::make_unique<data::LibraryData>();
        EXPECT_EQ(import(c.file), c.expected) << c.what;
    }
    // A favorite beyond the programs keeps the slot's value; the file still imports.
    library = std::make_unique<data::LibraryData>();
    EXPECT_EQ(import(favoriteOutOfRange.build()), ReadErrorNoError);
    // 193 + 6 = 199 is the last program that exists, so slot 6 imports; slot 7 would name 200.
    EXPECT_EQ(library->getFavoriteData().getFavorite(0, 6), 199);
    EXPECT_EQ(library->getFavoriteData().getFavorite(0, 7), 176);
    // A path that was never written gives the open error rather than a format error.
    EXPECT_EQ(VoicingEditorLibraryDataImporter(library.get()).read(folder.file("absent.slvre_all")),
              ReadErrorOpenFile);
}

} // namespace
