#include "application/ApplicationStartupProcess.h"
#include "TemporaryApplicationFolder.h"
#include "application/PreferencesData.h"
#include "ui/MainWindowManager.h"

#include <cstdlib>
#include <gtest/gtest.h>

using x58147_application::ApplicationStartupProcess;
using x58147_preferences::PreferencesData;

namespace
{

class ApplicationStartupProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "needs an X display";
    }

    // Before the singletons go, as at shut-down: the desktop is one of them.
    void TearDown() override
    {
        if (auto* manager = x58147_ui::MainWindowManager::getInstanceWithoutCreating())
            manager->deleteMainWindow();
    }

    test_support::TemporaryApplicationFolder temporary;
};

TEST_F(ApplicationStartupProcessTest, WithoutAutoScanTheFinalStepFollowsAtOnce)
{
    PreferencesData::getInstance()->setBool("MidiPortAutoScan", false);
    ApplicationStartupProcess process;
    process.start({});
    EXPECT_NE(nullptr, x58147_ui::MainWindowManager::getInstance()->getMainWindow());
    EXPECT_FALSE(process.isStartupCompleted());
    EXPECT_TRUE(test_support::pumpUntil([&] { return process.isStartupCompleted(); }));
    EXPECT_FALSE(process.isScanFinished());
}

TEST_F(ApplicationStartupProcessTest, WithAutoScanTheFinalStepWaitsForTheScan)
{
    ApplicationStartupProcess process;
    process.start({});
    test_support::pumpMessages(50);
    EXPECT_FALSE(process.isStartupCompleted());

    process.scanFinished();
    EXPECT_TRUE(test_support::pumpUntil([&] { return process.isStartupCompleted(); }));
    EXPECT_TRUE(process.isScanFinished());
}

} // namespace
