/*
 * Checks SelectedTuning, which turns one number into a kind and an index. Numbers 0 to 5 are
 * octave tunings 0 to 5, numbers 6 to 11 are scale tunings 0 to 5, and any other number is
 * invalid. The second test checks that withLibraryTune and withCurrent hand the callback the
 * library record and the current tuning object of the matching kind.
 */
#include "data/SelectedTuning.h"
#include "TestSupport.h"
#include "data/DataCenter.h"
#include "data/TuningEditStatus.h"

#include <gtest/gtest.h>

namespace
{

using data::SelectedTuning;
using Kind = SelectedTuning::Kind;

TEST(SelectedTuningTest, TheNumberNamesKindAndIndex)
{
    struct Case
    {
        int number;
        bool valid;
        Kind kind;
        int index;
    };
    // Invalid numbers still report a kind and index 0: -1 counts as an octave tuning, while 12 and
    // 17 count as scale tunings.
    const Case cases[] = {
        {0, true, Kind::octave, 0},  {5, true, Kind::octave, 5},   {6, true, Kind::scale, 0},
        {11, true, Kind::scale, 5},  {-1, false, Kind::octave, 0}, {12, false, Kind::scale, 0},
        {17, false, Kind::scale, 0},
    };
    for (const auto& c : cases)
    {
        const SelectedTuning tuning(c.number);
        EXPECT_EQ(c.valid, tuning.isValid()) << c.number;
        EXPECT_EQ(c.kind, tuning.getKind()) << c.number;
        EXPECT_EQ(c.index, tuning.getIndex()) << c.number;
        EXPECT_EQ(c.index, tuning.getIndexWithin(c.kind)) << c.number;
        // The other kind's current tuning stays on its first tuning.
        EXPECT_EQ(0, tuning.getIndexWithin(c.kind == Kind::scale ? Kind::octave : Kind::scale)) << c.number;
        // pick returns its second argument for a scale tuning and its first for an octave tuning.
        EXPECT_EQ(c.kind == Kind::scale ? 's' : 'o', tuning.pick('o', 's')) << c.number;
    }
}

TEST(SelectedTuningTest, ReachesTheRecordsOfItsKind)
{
    auto& library = data::DataCenter::getInstance()->getLibraryData();
    data::TuningEditStatus::getInstance()->setSelectedUserTuning(9);
    // Selected user tuning 9 is a scale tuning with index 9 - 6 = 3.
    const auto scale = SelectedTuning::current();
    EXPECT_EQ(&library.getScaleTuning(3),
              scale.withLibraryTune(library, [](auto& tune) -> const void* { return &tune; }));
    EXPECT_EQ(static_cast<const void*>(data::CurrentScaleTuningData::getInstance()),
              scale.withCurrent([](auto& current) -> const void* { return &current; }));

    const SelectedTuning octave(2);
    EXPECT_EQ(&library.getOctaveTuning(2),
              octave.withLibraryTune(library, [](auto& tune) -> const void* { return &tune; }));
    EXPECT_EQ(static_cast<const void*>(data::CurrentOctaveTuningData::getInstance()),
              octave.withCurrent([](auto& current) -> const void* { return &current; }));
    // This test has no fixture, so it resets the singletons itself after changing the edit status.
    test_support::resetSingletons();
}

} // namespace
