/*
 * Drives Scala imports through ScalaDataImporter into the tuning chosen by the selected user
 * tuning number, checking stored notes, undo steps and error codes. In these tests 0, 3, 5 and 6
 * select tunings as follows: 0, 3 and 5 pick that octave tuning, while 6 + n picks scale tuning n.
 * The codes seen are 0 for success, 1 for a file that cannot be read, 32 for a scale that fails
 * and 33 for a keyboard map that fails. Singletons are reset before and after each test, so the
 * selection, the imported map and the undo history start afresh. Files are written to a new
 * temporary directory that TearDown deletes.
 */
#include "TestSupport.h"
#include "application/ScalaDataImporter.h"
#include "data/DataCenter.h"
#include "data/LibraryData.h"
#include "data/TuningEditStatus.h"
#include "editing/ApplicationUndoManager.h"
#include "file/scala/OctaveScalaFileWriter.h"
#include "file/scala/ScalaImportData.h"
#include "file/scala/ScaleScalaFileWriter.h"

#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using application::ScalaDataImporter;
using file::ScalaImportData;

namespace
{

class ScalaImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test_support::resetSingletons();
        undoManager = editing::ApplicationUndoManager::getInstance();
        ASSERT_TRUE(directory.createDirectory());
    }
    void TearDown() override
    {
        test_support::resetSingletons();
        directory.deleteRecursively();
    }

    data::LibraryData& library() { return data::DataCenter::getInstance()->getLibraryData(); }
    void selectUserTuning(int number)
    {
        data::TuningEditStatus::getInstance()->setSelectedUserTuning(number);
    }

    // Writes text with CRLF line ends into the test directory and returns its path.
    juce::File file(const juce::String& name, const juce::String& text)
    {
        const auto path = directory.getChildFile(name);
        EXPECT_TRUE(path.replaceWithText(text, false, false, "\r\n"));
        return path;
    }

    // Flattens a tuning into note, high and low fraction bytes per entry, so that whole tunings
    // compare as one vector, for example before and after undo.
    template <typename Tune> static std::vector<int> notes(const Tune& tune)
    {
        std::vector<int> bytes;
        for (int n = 0; n < static_cast<int>(Tune::numEntries); ++n)
            bytes.insert(bytes.end(), {tune.getNote(n), tune.getCentH(n), tune.getCentL(n)});
        return bytes;
    }

    // A child name not yet in use; SetUp creates it and TearDown deletes it recursively.
    juce::File directory =
        juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("scala-import", "");
    editing::ApplicationUndoManager* undoManager = nullptr;
};

} // namespace

TEST_F(ScalaImportTest, ImportIntoTheSelectedScaleIsOneUndoStep)
{
    // Selects scale tuning 1.
    selectUserTuning(6 + 1);
    const auto before = notes(library().getScaleTuning(1));

    ScalaDataImporter importer;
    // The three degrees are 100 cents, 3/2 and 2/1.
    ASSERT_EQ(0, importer.read(file("three.scl", "! three.scl\n!\nthree\n 3\n!\n 100.0\n3/2\n2\n")));
    const auto& scale = library().getScaleTuning(1);
    EXPECT_EQ(7, scale.getNote(2));
    // 3/2 is 7.01955 semitones; its fraction, 0.01955 × 16384 ≈ 320, is split into 7-bit halves,
    // so high × 128 + low restores it.
    EXPECT_EQ(320, scale.getCentH(2) * 128 + scale.getCentL(2));
    EXPECT_EQ(12, scale.getNote(3));
    // The whole import is a single undo step of this name; undoing it restores the tuning and
    // leaves nothing more to undo.
    EXPECT_EQ("PasteTuneScale", undoManager->getUndoDescription());
    const auto imported = notes(scale);

    ASSERT_TRUE(undoManager->undo());
    EXPECT_EQ(before, notes(library().getScaleTuning(1)));
    EXPECT_FALSE(undoManager->canUndo());
    ASSERT_TRUE(undoManager->redo());
    EXPECT_EQ(imported, notes(library().getScaleTuning(1)));
}

TEST_F(ScalaImportTest, FailuresLeaveTheTuningAndHistoryAlone)
{
    selectUserTuning(6);
    ScalaDataImporter importer;
    // Five degrees announced but only four given fails as a scale, 32.
    EXPECT_EQ(32, importer.read(file("short.scl", "d\n5\n100.0\n200.0\n300.0\n400.0\n")));
    EXPECT_EQ(1, importer.read(directory.getChildFile("missing.scl")));

    auto* importData = ScalaImportData::getInstance();
    // This map parses, but it sends a key to degree 2, which a two-degree scale cannot supply. So
    // the next import fails in the calculation and also reports 32.
    ASSERT_EQ(0, importData->importKeyboardMap(file("bad.kbm", "2\n0\n127\n60\n69\n440\n2\n0\n2\n")));
    EXPECT_EQ(32, importer.read(file("two.scl", "d\n2\n100.0\n2\n")));
    // A map that fails to parse reports 33 and leaves no map in effect.
    EXPECT_EQ(33, importData->importKeyboardMap(file("x.kbm", "2\n0\n127\n60\n69\n440\n2\n0\nx\n")));
    EXPECT_FALSE(importData->getKeyboardMap().isInEffect());

    // Scale tuning 0, the selected one, still equals a default tuning, and nothing went onto the
    // undo history.
    EXPECT_EQ(notes(data::ScaleTuningData()), notes(library().getScaleTuning(0)));
    EXPECT_FALSE(undoManager->canUndo());
}

TEST_F(ScalaImportTest, FilesOverOneMebibyteAreRefused)
{
    // Valid files padded with trailing spaces, which the parsers pass over.
    const auto padded = [this](const char* name, std::string text, size_t size)
    {
        text.resize(size, ' ');
        const auto path = directory.getChildFile(name);
        EXPECT_TRUE(path.replaceWithData(text.data(), text.size()));
        return path;
    };
    const auto limit = ScalaImportData::maximumFileSize;
    ScalaImportData importData;
    // A file of exactly maximumFileSize bytes is read; one byte more is refused with the failure
    // codes 33 and 32.
    EXPECT_EQ(0, importData.importKeyboardMap(padded("a.kbm", "2\n0\n127\n60\n69\n440\n2\n0\n1\n", limit)));
    EXPECT_EQ(33,
              importData.importKeyboardMap(padded("b.kbm", "2\n0\n127\n60\n69\n440\n2\n0\n1\n", limit + 1)));
    EXPECT_FALSE(importData.getKeyboardMap().isInEffect());
    EXPECT_EQ(0, importData.importScale(padded("a.scl", "d\n2\n100.0\n2\n", limit)));
    EXPECT_EQ(32, importData.importScale(padded("b.scl", "d\n1\n3/2\n", limit + 1)));
    // Octave entry 1 keeps note 1 from a.scl's 100 cents; had the refused 3/2 scale been read, the
    // note would be 7.
    EXPECT_EQ(1, importData.calculate(true)->at(1)[0]) << "the refused file replaced the scale";
}

// A scale of 579 notes, as some in the public archives have, imports its first 128 degrees.
TEST_F(ScalaImportTest, AScaleOfMoreThan512NotesImports)
{
    juce::String text = "! big.scl\n!\nmore notes than read\n 579\n!\n";
    // Degree k is k × 25 cents, a quarter semitone.
    for (int k = 1; k <= 579; ++k)
        text << " " << k * 25 << ".0\n";
    const auto big = file("big.scl", text);

    selectUserTuning(6 + 4);
    ASSERT_EQ(0, ScalaDataImporter().read(big));
    const auto& scale = library().getScaleTuning(4);
    EXPECT_EQ(0, scale.getNote(0));
    EXPECT_EQ(0, scale.getNote(1));
    // Key 1 takes degree 1, 0.25 semitone, which is 4096 in 16384ths.
    EXPECT_EQ(4096, scale.getCentH(1) * 128 + scale.getCentL(1));
    // Key 127 takes 127 × 0.25 = 31.75, that is note 31 with fraction 0.75 × 16384 = 12288.
    EXPECT_EQ(31, scale.getNote(127));
    EXPECT_EQ(12288, scale.getCentH(127) * 128 + scale.getCentL(127));

    selectUserTuning(5);
    ASSERT_EQ(0, ScalaDataImporter().read(big));
    const auto& octave = library().getOctaveTuning(5);
    // The octave tuning takes degrees 0 to 11, so its last entry is 11 × 0.25 = 2.75.
    EXPECT_EQ(2, octave.getNote(11));
    EXPECT_EQ(12288, octave.getCentH(11) * 128 + octave.getCentL(11));
}

// Opening a FIFO for reading waits for a writer that may never come.
TEST_F(ScalaImportTest, AFifoIsRefusedWithoutWaiting)
{
    const auto fifo = directory.getChildFile("pipe.scl");
    // A named pipe that has no writer.
    ASSERT_EQ(::mkfifo(fifo.getFullPathName().toRawUTF8(), 0600), 0);
    std::promise<void> read;
    // Should the import wait after all, a writer that comes and goes ends the wait, so that
    // the test fails rather than hangs.
    std::thread unblocker(
        [path = fifo.getFullPathName().toStdString(), done = read.get_future()]
        {
            // One wake per import. Each wakes after waiting 10 seconds for the result, then opens
            // and closes the pipe as a writer without blocking.
            for (int i = 0; i < 2; ++i)
                if (done.wait_for(std::chrono::seconds(10)) == std::future_status::timeout)
                    ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));
        });
    ScalaImportData importData;
    // A FIFO counts as unreadable, code 1, for both kinds of file.
    EXPECT_EQ(1, importData.importScale(fifo));
    EXPECT_EQ(1, importData.importKeyboardMap(fifo));
    // Releases the helper thread so join returns at once.
    read.set_value();
    unblocker.join();
}

TEST_F(ScalaImportTest, MapOfAnotherSizeIsDroppedAtTheNextImport)
{
    selectUserTuning(0);
    auto* importData = ScalaImportData::getInstance();
    // A seven-key map, which the two-degree scale read next does not match.
    ASSERT_EQ(0, importData->importKeyboardMap(
                     file("seven.kbm", "7\n0\n127\n60\n69\n440\n7\n0\n1\n2\n3\n4\n5\n6\n")));
    EXPECT_EQ("seven.kbm", importData->getKeyboardMap().getFileName());

    ScalaDataImporter importer;
    ASSERT_EQ(0, importer.read(file("quarter.scl", "d\n2\n-25.0\n1200.0\n")));
    // After the import the seven-key map is no longer in effect, and the octave tuning follows the
    // scale alone.
    EXPECT_FALSE(importData->getKeyboardMap().isInEffect());
    const auto& octave = library().getOctaveTuning(0);
    // -25 cents is -0.25 semitone, stored as note 127 (the 7-bit form of -1) with fraction 0.75 =
    // 12288, so the fraction stays positive.
    EXPECT_EQ(127, octave.getNote(1));
    EXPECT_EQ(12288, octave.getCentH(1) * 128 + octave.getCentL(1));
    EXPECT_EQ("PasteTuneOct", undoManager->getUndoDescription());
}

TEST_F(ScalaImportTest, ExportThenImportGivesBackTheTuning)
{
    auto& scale = library().getScaleTuning(2);
    for (int n = 0; n < 128; ++n)
    {
        scale.setNote(n, n);
        // Odd keys below 127 get half a semitone, since 64 × 128 = 8192 sixteen-thousandths.
        scale.setCentH(n, n % 2 == 1 && n < 127 ? 64 : 0); // 127.5 would be clamped
    }
    const auto exported = notes(scale);

    const auto scl = directory.getChildFile("round.scl");
    const auto kbm = directory.getChildFile("round.kbm");
    ASSERT_EQ(0, file::ScaleScalaFileWriter(&scale).write(scl));
    // The matching map is written too and imported before the scale, so the round trip goes
    // through it.
    ASSERT_EQ(0, file::ScaleScalaFileWriter::writeMap(kbm));

    scale.initialize();
    selectUserTuning(6 + 2);
    auto* importData = ScalaImportData::getInstance();
    ASSERT_EQ(0, importData->importKeyboardMap(kbm));
    ASSERT_EQ(0, ScalaDataImporter().read(scl));
    EXPECT_EQ(exported, notes(library().getScaleTuning(2)));

    auto& octave = library().getOctaveTuning(3);
    // 0x7f on an octave entry is a note of -1 in the 7-bit form.
    octave.setNote(0, 0x7f);
    const auto exportedOctave = notes(octave);
    ASSERT_EQ(0, file::OctaveScalaFileWriter(&octave).write(scl));
    ASSERT_EQ(0, file::OctaveScalaFileWriter::writeMap(kbm));
    octave.initialize();
    selectUserTuning(3);
    ASSERT_EQ(0, importData->importKeyboardMap(kbm));
    ASSERT_EQ(0, ScalaDataImporter().read(scl));
    EXPECT_EQ(exportedOctave, notes(library().getOctaveTuning(3)));
}
