/*
 * Tests two status singletons. DataEditStatus changes its flag at once but tells listeners only
 * after the message loop runs, with one call per change of value. LastSavedFileStatus tells
 * listeners about a path only when it differs from the last one. Each test resets the singletons
 * before and after, so state cannot leak between tests.
 */
#include "TestSupport.h"
#include "editing/DataEditStatus.h"
#include "editing/LastSavedFileStatus.h"

#include <gtest/gtest.h>

using editing::DataEditStatus;
using editing::LastSavedFileStatus;

namespace
{

struct EditListener : editing::DataEditStatusListener
{
    std::vector<bool> calls;
    void dataEditStatusChanged(bool edited) override { calls.push_back(edited); }
};

struct PathListener : editing::LastSavedFileStatusListener
{
    juce::StringArray calls;
    void lastSavedFileChanged(const juce::String& path) override { calls.add(path); }
};

class EditStatusTest : public ::testing::Test
{
protected:
    void SetUp() override { test_support::resetSingletons(); }
    void TearDown() override { test_support::resetSingletons(); }
};

} // namespace

TEST_F(EditStatusTest, FlagChangesReachListenersLaterOncePerTurn)
{
    auto* status = DataEditStatus::getInstance();
    EditListener listener;
    status->addListener(&listener);
    EXPECT_FALSE(status->isEdited());

    // Setting true twice before pumping gives a single true call, so notices are held until the
    // message loop turns.
    status->setEdited(true);
    status->setEdited(true);
    EXPECT_TRUE(status->isEdited());
    EXPECT_TRUE(listener.calls.empty());
    test_support::pumpMessages();
    EXPECT_EQ(std::vector<bool>{true}, listener.calls);

    status->setEdited(false);
    test_support::pumpMessages();
    // Repeating false after its notice was delivered adds no call, because the value did not
    // change.
    status->setEdited(false);
    test_support::pumpMessages();
    EXPECT_EQ((std::vector<bool>{true, false}), listener.calls);
    status->removeListener(&listener);
}

TEST_F(EditStatusTest, PathChangesOnlyWhenDifferent)
{
    auto* status = LastSavedFileStatus::getInstance();
    PathListener listener;
    status->addListener(&listener);
    EXPECT_FALSE(status->hasPath());

    status->setPath("/tmp/a.slvrlib");
    test_support::pumpMessages();
    status->setPath("/tmp/a.slvrlib");
    test_support::pumpMessages();
    EXPECT_TRUE(status->hasPath());
    EXPECT_EQ(juce::StringArray("/tmp/a.slvrlib"), listener.calls);
    status->removeListener(&listener);
}
