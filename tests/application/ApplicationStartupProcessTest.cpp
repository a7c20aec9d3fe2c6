#include "application/ApplicationStartupProcess.h"
#include "MainWindowFixture.h"
#include "base/PreferencesData.h"
#include "midi/virtual/VirtualSynthBackend.h"
#include "ui/MainWindowManager.h"

#include <gtest/gtest.h>

using x58147_application::ApplicationStartupProcess;
using x58147_preferences::PreferencesData;

namespace
{

using ApplicationStartupProcessTest = test_support::MainWindowFixture;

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
    // A device of another family keeps the scan waiting for its full reply time.
    midi::VirtualSelvarineOptions otherFamily;
    otherFamily.familyCode = 0x0123;
    midi::VirtualSynthBackend::switchOn(std::make_shared<midi::VirtualSelvarine>(otherFamily));
    ApplicationStartupProcess process;
    process.start({});
    test_support::pumpMessages(50);
    EXPECT_FALSE(process.isStartupCompleted());

    EXPECT_TRUE(test_support::pumpUntil([&] { return process.isStartupCompleted(); }));
    EXPECT_TRUE(process.isScanFinished());
    midi::VirtualSynthBackend::switchOn(nullptr);
}

} // namespace
