#include "data/LibraryData.h"
#include "file/FileErrorCodes.h"
#include "file/TempFolder.h"
#include "file/ZipTestSupport.h"
#include "file/voicing/VoicingEditorLibraryDataImporter.h"

#include <gtest/gtest.h>

using namespace x58147_file;
using zip_test_support::Bytes;

namespace
{

void chunkHeader(Bytes& out, const char* tag, int payload, int count)
{
    out.raw(tag, 8).u16(32).u32(static_cast<juce::uint32>(payload)).u16(0).u16(0).u16(0);
    out.u32(static_cast<juce::uint32>(count)).u32(0).u32(0xffffffff);
}

struct VoicingEditorFile
{
    int numPrograms = 200;
    const char* programTag = "8147PrgD";
    const char* globalTag = "8147GlbD";
    const char* firstTag = "8147AllD";
    bool withGlobal = true;
    bool withExtra = true;

    Bytes build() const
    {
        Bytes programs;
        for (int i = 0; i < 200; ++i)
        {
            chunkHeader(programs, programTag, 592, 1);
            std::vector<juce::uint8> payload(592, 0);
            for (int b = 0; b < 448; ++b)
                payload[static_cast<size_t>(b)] = static_cast<juce::uint8>(i + b);
            const juce::String programmer = i == 1 ? "ABCDEFGHIJKLMNOPQRSTUVWX" : "P" + juce::String(i);
            std::memcpy(payload.data() + 480, programmer.toRawUTF8(), programmer.length());
            payload[504] = 0xe9; // one byte, one character
            programs.raw(payload);
        }
        Bytes global;
        chunkHeader(global, globalTag, 96, 1);
        std::vector<juce::uint8> globalPayload(96, 0);
        for (int slot = 0; slot < 8; ++slot)
            globalPayload[static_cast<size_t>(64 + slot)] = static_cast<juce::uint8>(190 + slot);
        global.raw(globalPayload);

        Bytes body;
        chunkHeader(body, "8147PrgS", static_cast<int>(programs.size()), numPrograms);
        body.raw(programs.data);
        if (withGlobal)
            body.raw(global.data);
        if (withExtra)
        {
            chunkHeader(body, "8147Xtra", 4, 0);
            body.u32(0);
        }
        Bytes file;
        chunkHeader(file, firstTag, static_cast<int>(body.size()), 3);
        file.raw(body.data);
        return file;
    }
};

class VoicingEditorImportTest : public ::testing::Test
{
protected:
    int import(const Bytes& bytes)
    {
        const auto path = folder.write("lib.slvre_all", bytes.data.data(), bytes.size());
        return VoicingEditorLibraryDataImporter(library.get()).read(path);
    }

    TempFolder folder;
    std::unique_ptr<x58147_data::LibraryData> library = std::make_unique<x58147_data::LibraryData>();
};

TEST_F(VoicingEditorImportTest, ImportsProgramsTextsAndFavorites)
{
    ASSERT_EQ(import(VoicingEditorFile().build()), ReadErrorNoError);
    EXPECT_EQ(library->getProgram(199).getBytes()[0], 199);
    EXPECT_EQ(library->getProgram(5).getBytes()[447], static_cast<std::uint8_t>(5 + 447));
    EXPECT_EQ(library->getProgram(0).getInformation().getProgrammer(), "P0");
    EXPECT_EQ(library->getProgram(1).getInformation().getProgrammer(), "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_EQ(library->getProgram(1).getInformation().getComment(), juce::String::charToString(0xe9));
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
    const auto programsEnd = 32 + 32 + 200 * (32 + 592);

    VoicingEditorFile wrongFirst, fewPrograms, wrongProgram, wrongGlobal, twoChunks;
    wrongFirst.firstTag = "8147XXXX";
    fewPrograms.numPrograms = 199;
    wrongProgram.programTag = "8147PrgX";
    wrongGlobal.globalTag = "8147GlbX"; // no longer a global chunk: ignored
    twoChunks.withExtra = false;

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
        library = std::make_unique<x58147_data::LibraryData>();
        EXPECT_EQ(import(c.file), c.expected) << c.what;
    }
    EXPECT_EQ(VoicingEditorLibraryDataImporter(library.get()).read(folder.file("absent.slvre_all")),
              ReadErrorOpenFile);
}

} // namespace
