#include "RecordingTransmitter.h"
#include "TestSupport.h"
#include "data/CurrentTuneOctData.h"
#include "data/CurrentTuneScaleData.h"
#include "data/DataCenter.h"
#include "data/TuningEditCommitter.h"
#include "data/TuningEditStatus.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{

using x58147_data::CurrentTuneOctData;
using x58147_data::CurrentTuneScaleData;
using x58147_data::TuningEditStatus;

x58147_data::LibraryData& library()
{
    return x58147_data::DataCenter::getInstance()->getLibraryData();
}

class CurrentTuningDataTest : public ::testing::Test
{
protected:
    void TearDown() override { test_support::resetSingletons(); }

    data_test::RecordingTransmitter transmitter;
};

TEST_F(CurrentTuningDataTest, SelectLoadsTheLibraryTuningAndSendsTheSelectedOne)
{
    library().getTuneScale(2).setNote(60, 61);
    library().getTuneScale(0).setNote(60, 70);
    auto* current = CurrentTuneScaleData::getInstance();

    current->selectTuneScale(2);
    EXPECT_EQ(61, current->getNote(60));
    EXPECT_EQ(61, current->getCurrentCopy().getNote(60));
    ASSERT_EQ(1u, transmitter.scales.size()); // user tuning 6 is selected: scale 0 goes out
    EXPECT_EQ(70, transmitter.scales[0].getNote(60));

    TuningEditStatus::getInstance()->setSelectedUserTuning(8);
    current->selectTuneScale(6); // taken as 0
    EXPECT_EQ(70, current->getNote(60));
    EXPECT_EQ(61, transmitter.scales.back().getNote(60));

    TuningEditStatus::getInstance()->setTransmissionPaused(true);
    current->selectTuneScale(1);
    EXPECT_EQ(2u, transmitter.scales.size());

    testing::internal::CaptureStdout();
    current->selectTuneScale(7);
    EXPECT_EQ("TuneScale Change invalid:007\n", testing::internal::GetCapturedStdout());
    EXPECT_EQ(60, current->getNote(60));
}

TEST_F(CurrentTuningDataTest, StoringKeepsTheLibraryTuningsInformation)
{
    x58147_data::TuneOctInformation information;
    information.setComment("mine");
    library().getTuneOct(3).setInformation(information);
    auto* current = CurrentTuneOctData::getInstance();

    current->setNote(4, -2);
    current->setCentH(4, 100);
    current->setTuneOctToTuningList(3);
    EXPECT_EQ(-2, library().getTuneOct(3).getNoteOffset(4));
    EXPECT_EQ(100, library().getTuneOct(3).getCentH(4));
    EXPECT_EQ(information, library().getTuneOct(3).getInformation());
    ASSERT_EQ(1u, transmitter.octaves.size());
    EXPECT_EQ(100, transmitter.octaves[0].getCentH(4));

    TuningEditStatus::getInstance()->setTransmissionPaused(true);
    current->setTuneOctToTuningList(2);
    EXPECT_EQ(1u, transmitter.octaves.size());

    testing::internal::CaptureStdout();
    current->setTuneOctToTuningList(7);
    EXPECT_EQ("setTuneOctToTuningList:007\n", testing::internal::GetCapturedStdout());
}

TEST_F(CurrentTuningDataTest, PastingATemplateStoresItIntoTheSelectedScale)
{
    TuningEditStatus::getInstance()->setSelectedUserTuning(9); // user scale 4
    auto* current = CurrentTuneScaleData::getInstance();
    current->pasteTemplate(13);
    EXPECT_EQ(120, library().getTuneScale(3).getNote(0));
    EXPECT_EQ(60, library().getTuneScale(3).getNote(60));
    EXPECT_EQ(0, library().getTuneScale(0).getNote(0));
    EXPECT_EQ(120, transmitter.scales.back().getNote(0));

    current->initializeEditBuffer();
    EXPECT_EQ(0, library().getTuneScale(3).getNote(0));

    testing::internal::CaptureStdout();
    current->pasteTemplate(23);
    EXPECT_EQ("Preset Numbre is invalid:023\n", testing::internal::GetCapturedStdout());
}

TEST_F(CurrentTuningDataTest, ReverseIntoAnOctaveGivesFallingOffsets)
{
    TuningEditStatus::getInstance()->setSelectedUserTuning(1);
    auto* current = CurrentTuneOctData::getInstance();
    current->pasteTemplate(13);
    for (int i = 0; i < 12; ++i)
    {
        EXPECT_EQ(-i, current->getNoteOffset(i)) << i;
        EXPECT_EQ(-i, library().getTuneOct(1).getNoteOffset(i)) << i;
    }
    EXPECT_EQ(0x7f, library().getTuneOct(1).getBytes()[3]);

    current->pasteTemplate(1); // "Pure Major": C# plays C raised by 11469
    EXPECT_EQ(0, library().getTuneOct(1).getNoteOffset(1));
    EXPECT_EQ(11469, current->getCentH(1) * 128 + current->getCentL(1));

    current->initializeEditBuffer();
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(i, library().getTuneOct(1).getNote(i)) << i;
}

struct RecordingCommitter : x58147_data::TuningEditCommitter
{
    RecordingCommitter() { install(this); }
    ~RecordingCommitter() override { uninstall(this); }
    void commitTuneScaleEdit(int userScale) override { commits.emplace_back('S', userScale); }
    void commitTuneOctEdit(int userOctave) override { commits.emplace_back('O', userOctave); }
    std::vector<std::pair<char, int>> commits;
};

TEST_F(CurrentTuningDataTest, AnInstalledCommitterTakesTheStore)
{
    RecordingCommitter committer;
    TuningEditStatus::getInstance()->setSelectedUserTuning(11);
    CurrentTuneScaleData::getInstance()->pasteTemplate(8);
    TuningEditStatus::getInstance()->setSelectedUserTuning(4);
    CurrentTuneOctData::getInstance()->initializeEditBuffer();

    EXPECT_EQ((std::vector<std::pair<char, int>>{{'S', 5}, {'O', 4}}), committer.commits);
    EXPECT_EQ(25, library().getTuneScale(5).getNote(25)); // the committer did not store
    EXPECT_EQ(0, CurrentTuneScaleData::getInstance()->getNote(25));
}

TEST_F(CurrentTuningDataTest, DisplayFlagsAndNotification)
{
    struct Observer : x58147_data::CurrentTuneScaleDataObserver
    {
        int calls = 0;
        void currentTuneScaleDataChanged() override { ++calls; }
    } observer;
    auto* current = CurrentTuneScaleData::getInstance();
    current->addListener(&observer);

    current->setDisplayFlag(127, true);
    current->setDisplayFlag(128, true);
    EXPECT_TRUE(current->getDisplayFlag(127));
    EXPECT_FALSE(current->getDisplayFlag(128));

    current->update();
    current->selectTuneScale(1);
    test_support::pumpMessages();
    EXPECT_EQ(1, observer.calls);
    current->removeListener(&observer);
}

} // namespace
