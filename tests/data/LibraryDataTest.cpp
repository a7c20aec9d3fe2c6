/*
 * Checks LibraryData, which holds numPrograms programs, the favorites, and numTunings scale and
 * octave tunings. An index out of range hands back a spare record and prints a message. Assignment
 * copies the tuning bytes but keeps the target's tuning texts. initialize resets the data but
 * keeps the program information.
 */
#include "data/LibraryData.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using data::LibraryData;

TEST(LibraryDataTest, OutOfRangeNumbersUseTheSpareAndSaySo)
{
    auto library = std::make_unique<LibraryData>();

    testing::internal::CaptureStdout();
    // The returned reference is a spare. Renaming it must leave every real program with the init
    // name, which the loop below checks.
    auto& spare = library->getProgram(200);
    EXPECT_EQ("Program Number Error: 200\n", testing::internal::GetCapturedStdout());
    spare.setProgramName("Spare");
    for (int n = 0; n < LibraryData::numPrograms; ++n)
        ASSERT_EQ("Init Program    ", library->getProgram(n).getProgramName()) << n;

    testing::internal::CaptureStdout();
    // Tuning 6 is one past the last and -1 is below the first. Each kind prints its own message,
    // in the order of the calls.
    library->getScaleTuning(6).setNote(0, 99);
    library->getOctaveTuning(-1).setNote(0, 99);
    EXPECT_EQ("Tune Scale Number Error: 6\nTune Oct Number Error: -1\n",
              testing::internal::GetCapturedStdout());
    // The 99s went to spares, so every real tuning still has its default 0 at entry 0.
    for (int n = 0; n < LibraryData::numTunings; ++n)
    {
        EXPECT_EQ(0, library->getScaleTuning(n).getNote(0));
        EXPECT_EQ(0, library->getOctaveTuning(n).getNote(0));
    }
}

TEST(LibraryDataTest, AssignmentCopiesTuningBytesButNotTuningInformation)
{
    auto source = std::make_unique<LibraryData>();
    auto target = std::make_unique<LibraryData>();

    source->getProgram(3).setProgramName("Copied");
    data::ProgramInformation programInformation;
    programInformation.setComment("travels");
    source->getProgram(3).setInformation(programInformation);
    source->getFavoriteData().setFavorite(0, 2, 7);
    source->getScaleTuning(4).setNote(10, 42);
    source->getOctaveTuning(5).setCentH(3, 17);
    data::ScaleTuningInformation sourceScaleInformation;
    sourceScaleInformation.setProgrammer("source");
    source->getScaleTuning(4).setInformation(sourceScaleInformation);

    data::ScaleTuningInformation targetScaleInformation;
    targetScaleInformation.setProgrammer("target");
    target->getScaleTuning(4).setInformation(targetScaleInformation);

    *target = *source;
    EXPECT_EQ("Copied      ", target->getProgram(3).getProgramName());
    // Unlike tuning texts, program information is carried along by the assignment.
    EXPECT_EQ(programInformation, target->getProgram(3).getInformation());
    EXPECT_EQ(7, target->getFavoriteData().getFavorite(0, 2));
    EXPECT_EQ(42, target->getScaleTuning(4).getNote(10));
    EXPECT_EQ(17, target->getOctaveTuning(5).getCentH(3));
    // The bytes of scale tuning 4 came from the source, but its information is still the target's
    // own.
    EXPECT_EQ(targetScaleInformation, target->getScaleTuning(4).getInformation());
}

TEST(LibraryDataTest, InitializeKeepsInformation)
{
    auto library = std::make_unique<LibraryData>();
    library->getProgram(0).setProgramName("X");
    data::ProgramInformation information;
    information.setProgrammer("kept");
    library->getProgram(0).setInformation(information);
    library->getFavoriteData().setFavorite(0, 0, 9);
    library->getOctaveTuning(0).setNote(0, 5);

    // initialize resets names, favorites and tuning bytes. The program information set above must
    // survive it.
    library->initialize();
    EXPECT_EQ("Init Program    ", library->getProgram(0).getProgramName());
    EXPECT_EQ(information, library->getProgram(0).getInformation());
    // The default of row 0, slot 0 is 0, so the 9 written before is gone.
    EXPECT_EQ(0, library->getFavoriteData().getFavorite(0, 0));
    EXPECT_EQ(0, library->getOctaveTuning(0).getNote(0));
}

} // namespace
