/*
 * Checks the process-wide DataCenter. Assigning a whole library must keep the program objects at
 * their old addresses. The preset library must add, read and clear presets, and it answers a bad
 * index with the one spare preset. The fixture resets the singletons after each test, so changes
 * made here do not reach later tests.
 */
#include "data/DataCenter.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using data::DataCenter;

class DataCenterTest : public ::testing::Test
{
protected:
    void TearDown() override { test_support::resetSingletons(); }
};

TEST_F(DataCenterTest, LibraryIsReplacedInPlace)
{
    auto* center = DataCenter::getInstance();
    auto& program = center->getLibraryData().getProgram(10);
    auto replacement = std::make_unique<data::LibraryData>();
    replacement->getProgram(10).setProgramName("Replaced");
    // This is copy assignment into the existing library, so a reference taken before it still
    // points at program 10 afterwards, and that program now carries the copied name.
    center->getLibraryData() = *replacement;
    EXPECT_EQ(&program, &center->getLibraryData().getProgram(10));
    // The stored name is padded with spaces to twelve characters, so "Replaced" comes back with
    // four trailing spaces.
    EXPECT_EQ("Replaced    ", program.getProgramName());
}

TEST_F(DataCenterTest, PresetsAndTheirSpares)
{
    auto& presets = DataCenter::getInstance()->getPresetLibrary();
    auto preset = std::make_unique<data::PresetData>();
    preset->getPresetInformation().setName("Factory");
    preset->getProgram(199).setProgramName("Last");
    presets.addPreset(*preset);
    ASSERT_EQ(1, presets.getNumPresets());
    EXPECT_EQ("Factory", presets.getPreset(0).getPresetInformation().getName());
    EXPECT_EQ("Last        ", presets.getPreset(0).getProgram(199).getProgramName());

    // Index 1 is one past the only preset and -1 is below zero. Both give the address of the same
    // spare preset instead of failing.
    EXPECT_EQ(&DataCenter::getInstance()->getSparePreset(), &presets.getPreset(1));
    EXPECT_EQ(&DataCenter::getInstance()->getSparePreset(), &presets.getPreset(-1));

    testing::internal::CaptureStdout();
    // A preset's program numbers end below 200. This call prints the error line captured here, and
    // the name is written somewhere other than a real program.
    presets.getPreset(0).getProgram(200).setProgramName("Spare");
    EXPECT_EQ("Preset Program Number Error: 200\n", testing::internal::GetCapturedStdout());

    presets.clearPresets();
    EXPECT_EQ(0, presets.getNumPresets());
}

TEST(PresetInformationTest, ClearRestoresTheDefaults)
{
    data::PresetInformation information;
    information.setAuthor("someone");
    information.setVersion(3);
    information.setNumOfProg(12);
    information.clear();
    EXPECT_TRUE(information.getAuthor().isEmpty());
    EXPECT_EQ(0, information.getVersion());
    // clear sets the program count back to 200, not to zero, while the texts become empty.
    EXPECT_EQ(200, information.getNumOfProg());
}

} // namespace
