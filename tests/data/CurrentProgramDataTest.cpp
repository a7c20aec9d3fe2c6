/*
 * Checks how CurrentProgramData follows the library and preset selection. The tests cover which
 * program it starts with, when it sends a program and when its observers hear of a change.
 * transmitter.programs lists the programs handed to the transmitter, so sends are counted there.
 * Observer calls are counted after pumping the message loop.
 */
#include "data/CurrentProgramData.h"
#include "RecordingTransmitter.h"
#include "TestSupport.h"
#include "data/DataCenter.h"
#include "data/SelectedProgramStatus.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using data::CurrentProgramData;
using data::DataCenter;

struct CountingObserver : data::CurrentProgramDataObserver
{
    int calls = 0;
    void currentProgramDataChanged() override { ++calls; }
};

class CurrentProgramDataTest : public ::testing::Test
{
protected:
    // Fresh singletons per test, so a selection or mode left by one test does not carry into the
    // next.
    void TearDown() override { test_support::resetSingletons(); }

    data_test::RecordingTransmitter transmitter;
};

TEST_F(CurrentProgramDataTest, StartsWithTheSingleSelectedProgram)
{
    auto* current = CurrentProgramData::getInstance();
    // With the default selection of program 0 it starts in library mode on that program, and sends
    // nothing.
    EXPECT_EQ(CurrentProgramData::libraryProgram, current->getMode());
    EXPECT_EQ(0, current->getProgramNumber());
    EXPECT_TRUE(transmitter.programs.empty());
}

TEST_F(CurrentProgramDataTest, StartsWithNoneForSeveralSelected)
{
    data::SelectedProgramStatus::getInstance()->setSelectedPrograms({1, 2});
    // Two selected programs leave no single program to show.
    EXPECT_EQ(CurrentProgramData::noProgram, CurrentProgramData::getInstance()->getMode());
}

TEST_F(CurrentProgramDataTest, SelectingTheSameProgramTwiceSendsOnce)
{
    DataCenter::getInstance()->getLibraryData().getProgram(5).setProgramName("Five");
    auto* current = CurrentProgramData::getInstance();
    CountingObserver observer;
    current->addListener(&observer);

    current->setLibraryProgram(5);
    // Choosing the same program again neither sends it again nor adds an observer call.
    current->setLibraryProgram(5);
    ASSERT_EQ(1u, transmitter.programs.size());
    // The sent name comes back padded with spaces to 12 characters.
    EXPECT_EQ("Five        ", transmitter.programs[0].getProgramName());
    test_support::pumpMessages();
    EXPECT_EQ(1, observer.calls);

    current->clear();
    // Two clears in one turn raise the count only from 1 to 2, and clearing sends nothing.
    current->clear();
    test_support::pumpMessages();
    EXPECT_EQ(2, observer.calls);
    EXPECT_EQ(CurrentProgramData::noProgram, current->getMode());
    EXPECT_EQ(-1, current->getProgramNumber());
    EXPECT_EQ(1u, transmitter.programs.size());
    // A cleared current program reads as the init program.
    EXPECT_EQ("Init Program    ", current->getProgram().getProgramName());
    current->removeListener(&observer);
}

TEST_F(CurrentProgramDataTest, PresetProgramEmptiesTheLibrarySelection)
{
    auto preset = std::make_unique<data::PresetData>();
    preset->getProgram(9).setProgramName("Preset Nine");
    DataCenter::getInstance()->getPresetLibrary().addPreset(*preset);
    auto* current = CurrentProgramData::getInstance();

    // Choosing a preset program empties the library selection and is sent once, even when chosen
    // twice.
    current->setPresetProgram(0, 9);
    current->setPresetProgram(0, 9);
    ASSERT_EQ(1u, transmitter.programs.size());
    EXPECT_EQ("Preset Nine ", transmitter.programs[0].getProgramName());
    EXPECT_EQ(0, data::SelectedProgramStatus::getInstance()->getNumSelected());
    EXPECT_EQ(0, current->getPresetNumber());

    // An unknown preset index falls back to the init program.
    current->setPresetProgram(3, 9); // no such preset
    EXPECT_EQ("Init Program    ", current->getProgram().getProgramName());
}

TEST_F(CurrentProgramDataTest, UndoChangesRedrawALibraryProgramWithoutSending)
{
    auto* current = CurrentProgramData::getInstance();
    CountingObserver observer;
    current->addListener(&observer);
    juce::ChangeBroadcaster undoManagerStandIn;
    // An undo-driven change redraws: observers are told, but nothing goes to the transmitter.
    current->changeListenerCallback(&undoManagerStandIn);
    test_support::pumpMessages();
    EXPECT_EQ(1, observer.calls);
    EXPECT_TRUE(transmitter.programs.empty());

    current->clear();
    test_support::pumpMessages();
    // Observers are notified the same way after clear, when there is no library program.
    current->changeListenerCallback(&undoManagerStandIn);
    test_support::pumpMessages();
    EXPECT_EQ(2, observer.calls);
    current->removeListener(&observer);
}

} // namespace
