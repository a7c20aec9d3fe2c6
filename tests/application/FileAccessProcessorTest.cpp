/*
 * Exercises FileAccessProcessor on real files in a temporary folder and checks its effect on the
 * shared library, the saved path, the edited flag and the undo history. Opening a library or
 * starting a new one replaces the library and clears both edits and undo. Storing a library
 * records the path and clears the edited flag only on success. Loading a program or a tuning is
 * one named undo step, and a failed read leaves everything as it was. rename makes an undoable
 * edit, as a user would, wherever a test needs to start from an edited state.
 */
#include "application/FileAccessProcessor.h"
#include "TemporaryApplicationFolder.h"
#include "data/DataCenter.h"
#include "data/PresetData.h"
#include "editing/ApplicationUndoManager.h"
#include "editing/DataEditStatus.h"
#include "editing/LastSavedFileStatus.h"
#include "editing/SetProgramNameAction.h"
#include "file/DataFileTestSupport.h"
#include "file/FileErrorCodes.h"
#include "file/LibraryFileWriter.h"
#include "file/OctaveTuningFileWriter.h"
#include "file/PresetFileReader.h"
#include "file/ProgramFileWriter.h"
#include "file/ScaleTuningFileWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using application::FileAccessProcessor;
using namespace file;

namespace
{

class FileAccessProcessorTest : public ::testing::Test
{
protected:
    data::LibraryData& library() { return data::DataCenter::getInstance()->getLibraryData(); }
    editing::ApplicationUndoManager& undoManager() { return *editing::ApplicationUndoManager::getInstance(); }
    bool edited() { return editing::DataEditStatus::getInstance()->isEdited(); }
    juce::String currentPath() { return editing::LastSavedFileStatus::getInstance()->getPath(); }

    void rename(int program, const juce::String& name)
    {
        // The transaction name is what the failed-read test checks to show that the last undo step
        // is still this rename.
        undoManager().beginNewTransaction("PasteProgramName");
        undoManager().perform(
            new editing::SetProgramNameAction(program, name, library().getProgram(program)));
    }

    static bool sameBytes(const data::ProgramData& a, const data::ProgramData& b)
    {
        // Compares the raw program bytes, data::ProgramData::size of them, and not the
        // information.
        return std::memcmp(a.getBytes(), b.getBytes(), data::ProgramData::size) == 0;
    }

    test_support::TemporaryApplicationFolder home;
    TempFolder folder;
    FileAccessProcessor processor;
};

TEST_F(FileAccessProcessorTest, OpeningALibraryReplacesItTitledUnmodifiedAndWithoutHistory)
{
    // A library with distinct contents is written out, then program 3 is edited in memory, so the
    // load has an edit and an undo step to discard.
    const auto opened = data_file_test_support::makeDistinctLibrary();
    const auto path = folder.file("lib.slvrlib");
    ASSERT_EQ(base::WriteErrorNoError, LibraryFileWriter(opened.get()).write(path));
    rename(3, "Edited");

    ASSERT_EQ(ReadErrorNoError, processor.loadLibrary(path));

    EXPECT_TRUE(sameBytes(opened->getProgram(3), library().getProgram(3)));
    EXPECT_EQ(opened->getProgram(3).getInformation(), library().getProgram(3).getInformation());
    EXPECT_EQ(path.getFullPathName(), currentPath());
    EXPECT_FALSE(edited());
    EXPECT_FALSE(undoManager().canUndo());
}

TEST_F(FileAccessProcessorTest, NewGivesAFreshUntitledLibrary)
{
    const auto path = folder.file("lib.slvrlib");
    ASSERT_EQ(base::WriteErrorNoError,
              LibraryFileWriter(data_file_test_support::makeDistinctLibrary().get()).write(path));
    ASSERT_EQ(ReadErrorNoError, processor.loadLibrary(path));
    rename(3, "Edited");

    processor.newLibrary();

    // A default-constructed program is the fresh state that newLibrary should leave.
    EXPECT_TRUE(sameBytes(data::ProgramData(), library().getProgram(3)));
    EXPECT_EQ(data::ProgramInformation(), library().getProgram(3).getInformation());
    EXPECT_EQ("", currentPath());
    EXPECT_FALSE(edited());
    EXPECT_FALSE(undoManager().canUndo());
}

TEST_F(FileAccessProcessorTest, SavingTitlesTheLibraryAndClearsTheFlagOnlyWhenTheWriteSucceeds)
{
    rename(3, "Edited");
    // The subfolder does not exist, so the write fails; the path stays empty and the edit stays
    // pending.
    EXPECT_NE(base::WriteErrorNoError, processor.storeLibrary(folder.file("missing folder/lib.slvrlib")));
    EXPECT_EQ("", currentPath());
    EXPECT_TRUE(edited());

    const auto path = folder.file("lib.slvrlib");
    ASSERT_EQ(base::WriteErrorNoError, processor.storeLibrary(path));
    EXPECT_EQ(path.getFullPathName(), currentPath());
    EXPECT_FALSE(edited());
    EXPECT_TRUE(undoManager().canUndo()) << "saving keeps the undo history";
}

TEST_F(FileAccessProcessorTest, LoadingAProgramIsOneUndoStepNamedLoadProgram)
{
    const auto distinct = data_file_test_support::makeDistinctLibrary();
    const auto path = folder.file("one.slvrprog");
    // Program 9 of the written library goes into slot 7, so a match shows that the right program
    // was loaded.
    ASSERT_EQ(base::WriteErrorNoError, ProgramFileWriter(&distinct->getProgram(9)).write(path));

    ASSERT_EQ(ReadErrorNoError, processor.loadProgram(path, 7));
    EXPECT_TRUE(sameBytes(distinct->getProgram(9), library().getProgram(7)));
    EXPECT_EQ(distinct->getProgram(9).getInformation(), library().getProgram(7).getInformation());
    EXPECT_EQ("LoadProgram", undoManager().getUndoDescription());
    EXPECT_TRUE(edited());

    // Undoing the load returns slot 7 to its default bytes, and with no other edits the library
    // counts as unedited again.
    ASSERT_TRUE(undoManager().undo());
    EXPECT_TRUE(sameBytes(data::ProgramData(), library().getProgram(7)));
    EXPECT_FALSE(undoManager().canUndo());
    EXPECT_FALSE(edited());
}

TEST_F(FileAccessProcessorTest, LoadingATuningFillsTheSlotAsOneNamedUndoStep)
{
    const auto distinct = data_file_test_support::makeDistinctLibrary();
    const auto octave = folder.file("o.slvrtuno");
    const auto scale = folder.file("s.slvrtuns");
    ASSERT_EQ(base::WriteErrorNoError, OctaveTuningFileWriter(&distinct->getOctaveTuning(5)).write(octave));
    ASSERT_EQ(base::WriteErrorNoError, ScaleTuningFileWriter(&distinct->getScaleTuning(4)).write(scale));

    // Octave tuning 5 of the written library goes into slot 3 and scale tuning 4 into slot 1; each
    // comparison covers the byte count given.
    ASSERT_EQ(ReadErrorNoError, processor.loadOctaveTuning(octave, 3));
    EXPECT_EQ(
        0, std::memcmp(distinct->getOctaveTuning(5).getBytes(), library().getOctaveTuning(3).getBytes(), 36));
    EXPECT_EQ("LoadTuneOct", undoManager().getUndoDescription());

    ASSERT_EQ(ReadErrorNoError, processor.loadScaleTuning(scale, 1));
    EXPECT_EQ(
        0, std::memcmp(distinct->getScaleTuning(4).getBytes(), library().getScaleTuning(1).getBytes(), 384));
    EXPECT_EQ("LoadTuneScale", undoManager().getUndoDescription());

    // Two undos take back the scale load and then the octave load, leaving octave slot 3 at its
    // default bytes.
    ASSERT_TRUE(undoManager().undo());
    ASSERT_TRUE(undoManager().undo());
    EXPECT_EQ(0,
              std::memcmp(data::OctaveTuningData().getBytes(), library().getOctaveTuning(3).getBytes(), 36));
}

TEST_F(FileAccessProcessorTest, AFailedReadChangesNothing)
{
    const auto garbage = folder.file("garbage");
    garbage.replaceWithText("not a container");
    rename(3, "Edited");
    // A copy taken after the rename, so each failed load can be checked against the edited
    // program.
    const auto before = library().getProgram(3);

    // Each loader is named for the failure message; the last one reads a path that does not exist.
    const std::pair<const char*, std::function<int()>> loads[] = {
        {"library", [&] { return processor.loadLibrary(garbage); }},
        {"voicing editor", [&] { return processor.importVoicingEditorLibrary(garbage); }},
        {"program", [&] { return processor.loadProgram(garbage, 3); }},
        {"octave", [&] { return processor.loadOctaveTuning(garbage, 0); }},
        {"scale", [&] { return processor.loadScaleTuning(garbage, 0); }},
        {"missing", [&] { return processor.loadLibrary(folder.file("missing.slvrlib")); }},
    };
    for (const auto& [name, load] : loads)
    {
        // After each failure, the program, the last undo name and the edited flag must all still
        // be those the rename left.
        EXPECT_NE(ReadErrorNoError, load()) << name;
        EXPECT_TRUE(sameBytes(before, library().getProgram(3))) << name;
        EXPECT_EQ("PasteProgramName", undoManager().getUndoDescription()) << name;
        EXPECT_TRUE(edited()) << name;
    }
}

TEST_F(FileAccessProcessorTest, AMadePresetFileHoldsAllProgramsWithoutProgrammerOrComment)
{
    // The shared library takes the distinct contents, so every program in the preset can be told
    // apart.
    library() = *data_file_test_support::makeDistinctLibrary();
    data::PresetInformation information;
    information.setDataID("Mine");
    information.setNumOfProg(12);
    // A prefix is set here, yet the made file is expected to carry an empty one.
    information.setPrefix("ignored");
    const auto path = folder.file("made.slvrpreset");

    ASSERT_EQ(base::WriteErrorNoError, processor.makePresetFile(path, information));

    auto made = std::make_unique<data::PresetData>();
    ASSERT_EQ(ReadErrorNoError, PresetFileReader(made.get()).read(path));
    EXPECT_EQ("Mine", made->getPresetInformation().getDataID());
    EXPECT_EQ(12, made->getPresetInformation().getNumOfProg());
    EXPECT_EQ("", made->getPresetInformation().getPrefix());
    // Every program must match the library byte for byte, while its programmer and comment come
    // back empty.
    for (int i = 0; i < made->numPrograms; ++i)
    {
        ASSERT_TRUE(sameBytes(library().getProgram(i), made->getProgram(i))) << i;
        EXPECT_EQ("", made->getProgram(i).getInformation().getProgrammer()) << i;
        EXPECT_EQ("", made->getProgram(i).getInformation().getComment()) << i;
    }
}

TEST_F(FileAccessProcessorTest, AFailedPresetImportReportsItsOwnCode)
{
    const auto garbage = folder.file("bad.slvrpreset");
    garbage.replaceWithText("not a container");
    // A failed preset import returns its own code and not one of the general read errors.
    EXPECT_EQ(ReadErrorFailedToImportPresetData, processor.importPresetFile(garbage));
}

} // namespace
