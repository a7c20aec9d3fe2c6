/*
 * Checks the scale and octave tuning edit buffers. Selecting a library tuning loads it, and
 * storing copies the buffer into the library. Templates are pasted and stored at once, and each
 * store is sent unless transmission is paused. The selected user tuning decides the target: user
 * tunings 1 and 4 address the octave tunings of the same number. User tuning n among 6, 8, 9 and
 * 11 addresses scale n - 6, so 9 stores to scale 3 and 11 to scale 5. An installed
 * TuningEditCommitter takes over the store, and bad numbers are reported on standard output.
 */
#include "RecordingTransmitter.h"
#include "TestSupport.h"
#include "data/CurrentOctaveTuningData.h"
#include "data/CurrentScaleTuningData.h"
#include "data/DataCenter.h"
#include "data/TuningEditCommitter.h"
#include "data/TuningEditStatus.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{

using data::CurrentOctaveTuningData;
using data::CurrentScaleTuningData;
using data::TuningEditStatus;

// Shorthand for the library held by the data center singleton.
data::LibraryData& library()
{
    return data::DataCenter::getInstance()->getLibraryData();
}

class CurrentTuningDataTest : public ::testing::Test
{
protected:
    void TearDown() override { test_support::resetSingletons(); }

    data_test::RecordingTransmitter transmitter;
};

TEST_F(CurrentTuningDataTest, SelectLoadsTheLibraryTuningAndSendsTheSelectedOne)
{
    library().getScaleTuning(2).setNote(60, 61);
    library().getScaleTuning(0).setNote(60, 70);
    auto* current = CurrentScaleTuningData::getInstance();

    // The buffer loads scale 2, but the send carries the selected user tuning's scale, scale 0 by
    // default, whose note 60 is 70.
    current->selectScaleTuning(2);
    EXPECT_EQ(61, current->getNote(60));
    EXPECT_EQ(61, current->getCurrentCopy().getNote(60));
    ASSERT_EQ(1u, transmitter.scales.size()); // user tuning 6 is selected: scale 0 goes out
    EXPECT_EQ(70, transmitter.scales[0].getNote(60));

    TuningEditStatus::getInstance()->setSelectedUserTuning(8);
    current->selectScaleTuning(6); // taken as 0
    EXPECT_EQ(70, current->getNote(60));
    // User tuning 8 now selects scale 2, so the sent copy holds note 61 while the buffer holds
    // scale 0.
    EXPECT_EQ(61, transmitter.scales.back().getNote(60));

    TuningEditStatus::getInstance()->setTransmissionPaused(true);
    // While paused, selecting still loads the buffer but sends nothing, so the count stays at two.
    current->selectScaleTuning(1);
    EXPECT_EQ(2u, transmitter.scales.size());

    testing::internal::CaptureStdout();
    // Number 7 is rejected with a message on standard output, and the buffer keeps the 60 it had
    // from scale 1.
    current->selectScaleTuning(7);
    EXPECT_EQ("TuneScale Change invalid:007\n", testing::internal::GetCapturedStdout());
    EXPECT_EQ(60, current->getNote(60));
}

TEST_F(CurrentTuningDataTest, StoringKeepsTheLibraryTuningsInformation)
{
    data::OctaveTuningInformation information;
    information.setComment("mine");
    library().getOctaveTuning(3).setInformation(information);
    auto* current = CurrentOctaveTuningData::getInstance();

    current->setNote(4, -2);
    current->setCentH(4, 100);
    // Storing into octave 3 writes the edited offset and cent value but keeps that library
    // tuning's own information, then sends it.
    current->setOctaveTuningToTuningList(3);
    EXPECT_EQ(-2, library().getOctaveTuning(3).getNoteOffset(4));
    EXPECT_EQ(100, library().getOctaveTuning(3).getCentH(4));
    EXPECT_EQ(information, library().getOctaveTuning(3).getInformation());
    ASSERT_EQ(1u, transmitter.octaves.size());
    EXPECT_EQ(100, transmitter.octaves[0].getCentH(4));

    TuningEditStatus::getInstance()->setTransmissionPaused(true);
    current->setOctaveTuningToTuningList(2);
    EXPECT_EQ(1u, transmitter.octaves.size());

    testing::internal::CaptureStdout();
    // An out-of-range octave number is reported on standard output.
    current->setOctaveTuningToTuningList(7);
    EXPECT_EQ("setTuneOctToTuningList:007\n", testing::internal::GetCapturedStdout());
}

TEST_F(CurrentTuningDataTest, PastingATemplateStoresItIntoTheSelectedScale)
{
    TuningEditStatus::getInstance()->setSelectedUserTuning(9); // user scale 4
    auto* current = CurrentScaleTuningData::getInstance();
    // Template 13 on user tuning 9 is stored into library scale 3 at once. Note 0 becomes 120 and
    // note 60 stays 60, scale 0 is untouched, and the stored scale is sent.
    current->pasteTemplate(13);
    EXPECT_EQ(120, library().getScaleTuning(3).getNote(0));
    EXPECT_EQ(60, library().getScaleTuning(3).getNote(60));
    EXPECT_EQ(0, library().getScaleTuning(0).getNote(0));
    EXPECT_EQ(120, transmitter.scales.back().getNote(0));

    // Initializing the buffer stores it too, so scale 3's note 0 returns to 0.
    current->initializeEditBuffer();
    EXPECT_EQ(0, library().getScaleTuning(3).getNote(0));

    testing::internal::CaptureStdout();
    // Template 23 is rejected with a message on standard output.
    current->pasteTemplate(23);
    EXPECT_EQ("Preset Numbre is invalid:023\n", testing::internal::GetCapturedStdout());
}

TEST_F(CurrentTuningDataTest, ReverseIntoAnOctaveGivesFallingOffsets)
{
    TuningEditStatus::getInstance()->setSelectedUserTuning(1);
    auto* current = CurrentOctaveTuningData::getInstance();
    // The same template 13 pasted into an octave stores falling offsets: note i gets offset -i for
    // each of the twelve notes.
    current->pasteTemplate(13);
    for (int i = 0; i < 12; ++i)
    {
        EXPECT_EQ(-i, current->getNoteOffset(i)) << i;
        EXPECT_EQ(-i, library().getOctaveTuning(1).getNoteOffset(i)) << i;
    }
    EXPECT_EQ(0x7f, library().getOctaveTuning(1).getBytes()[3]);

    current->pasteTemplate(1); // "Pure Major": C# plays C raised by 11469
    EXPECT_EQ(0, library().getOctaveTuning(1).getNoteOffset(1));
    EXPECT_EQ(11469, current->getFraction(1));

    // Initializing restores note i to i in library octave 1.
    current->initializeEditBuffer();
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(i, library().getOctaveTuning(1).getNote(i)) << i;
}

struct RecordingCommitter : data::TuningEditCommitter
{
    // Installed for its lifetime and uninstalled on destruction, so later tests see no committer.
    RecordingCommitter() { install(this); }
    ~RecordingCommitter() override { uninstall(this); }
    void commitScaleTuningEdit(int userScale) override { commits.emplace_back('S', userScale); }
    void commitOctaveTuningEdit(int userOctave) override { commits.emplace_back('O', userOctave); }
    std::vector<std::pair<char, int>> commits;
};

TEST_F(CurrentTuningDataTest, AnInstalledCommitterTakesTheStore)
{
    RecordingCommitter committer;
    TuningEditStatus::getInstance()->setSelectedUserTuning(11);
    CurrentScaleTuningData::getInstance()->pasteTemplate(8);
    TuningEditStatus::getInstance()->setSelectedUserTuning(4);
    CurrentOctaveTuningData::getInstance()->initializeEditBuffer();

    // In call order, user tuning 11 hands the scale store over as scale 5, and user tuning 4 hands
    // the octave store over as octave 4.
    EXPECT_EQ((std::vector<std::pair<char, int>>{{'S', 5}, {'O', 4}}), committer.commits);
    // Library scale 5 keeps its note 25, while the edit buffer holds the template's value 0.
    EXPECT_EQ(25, library().getScaleTuning(5).getNote(25)); // the committer did not store
    EXPECT_EQ(0, CurrentScaleTuningData::getInstance()->getNote(25));
}

TEST_F(CurrentTuningDataTest, DisplayFlagsAndNotification)
{
    struct Observer : data::CurrentScaleTuningDataObserver
    {
        int calls = 0;
        void currentScaleTuningDataChanged() override { ++calls; }
    } observer;
    auto* current = CurrentScaleTuningData::getInstance();
    current->addListener(&observer);

    // Index 127 is accepted; 128 is ignored and reads back as false.
    current->setDisplayFlag(127, true);
    current->setDisplayFlag(128, true);
    EXPECT_TRUE(current->getDisplayFlag(127));
    EXPECT_FALSE(current->getDisplayFlag(128));

    // An update and a selection in one turn give a single observer call.
    current->update();
    current->selectScaleTuning(1);
    test_support::pumpMessages();
    EXPECT_EQ(1, observer.calls);
    current->removeListener(&observer);
}

} // namespace
