/*
 * Checks the broadcasters and selection singletons that tell observers about changes.
 * Notifications raised within one message-loop turn reach each observer once, and only after the
 * loop is pumped. Observers may leave during their own callback. resetSingletons in TearDown gives
 * each test fresh instances, and each test removes the listeners it added.
 */
#include "TestSupport.h"
#include "data/DataChangeBroadcaster.h"
#include "data/PresetDataChangeBroadcaster.h"
#include "data/SelectedProgramStatus.h"
#include "ui/SelectedTabStatus.h"

#include <gtest/gtest.h>

namespace
{

class BroadcasterTest : public ::testing::Test
{
protected:
    // Dropping the singletons keeps state set by one test, such as a selection, from reaching the
    // next.
    void TearDown() override { test_support::resetSingletons(); }
};

struct CountingObserver : data::DataChangeObserver
{
    int calls = 0;
    void dataChanged() override { ++calls; }
};

// Removes itself from the broadcaster during its own callback.
struct LeavingObserver : data::DataChangeObserver
{
    int calls = 0;
    // Removing itself mid-callback must not make the broadcaster skip the observer that follows
    // it.
    void dataChanged() override
    {
        ++calls;
        data::DataChangeBroadcaster::getInstance()->removeListener(this);
    }
};

TEST_F(BroadcasterTest, SeveralChangesInOneTurnGiveOneCallback)
{
    auto* broadcaster = data::DataChangeBroadcaster::getInstance();
    CountingObserver observer;
    broadcaster->addListener(&observer);
    // The second add still yields a single callback per turn below, so the observer is not listed
    // twice.
    broadcaster->addListener(&observer);

    broadcaster->notifyDataChanged();
    broadcaster->notifyDataChanged();
    broadcaster->notifyDataChanged();
    // Delivery waits for the message loop: nothing arrives before the pump, and three
    // notifications merge into one call.
    EXPECT_EQ(0, observer.calls);
    test_support::pumpMessages();
    EXPECT_EQ(1, observer.calls);

    juce::ChangeBroadcaster undoManagerStandIn;
    // A change from any ChangeBroadcaster, here a bare one used like the undo manager, is
    // forwarded as one more coalesced notification.
    broadcaster->changeListenerCallback(&undoManagerStandIn);
    test_support::pumpMessages();
    EXPECT_EQ(2, observer.calls);
    broadcaster->removeListener(&observer);
}

TEST_F(BroadcasterTest, ObserverMayRemoveItselfDuringTheCallback)
{
    auto* broadcaster = data::DataChangeBroadcaster::getInstance();
    CountingObserver before;
    LeavingObserver leaving;
    CountingObserver after;
    broadcaster->addListener(&before);
    broadcaster->addListener(&leaving);
    broadcaster->addListener(&after);

    broadcaster->notifyDataChanged();
    test_support::pumpMessages();
    EXPECT_EQ(1, before.calls);
    EXPECT_EQ(1, leaving.calls);
    EXPECT_EQ(1, after.calls);
    // leaving has removed itself, so before and after remain.
    EXPECT_EQ(2, broadcaster->getNumListeners());

    broadcaster->notifyDataChanged();
    test_support::pumpMessages();
    EXPECT_EQ(1, leaving.calls);
    EXPECT_EQ(2, after.calls);
    broadcaster->removeListener(&before);
    broadcaster->removeListener(&after);
}

struct PresetObserver : data::PresetDataChangeBroadcasterObserver
{
    int calls = 0;
    void presetDataChanged() override { ++calls; }
};

TEST_F(BroadcasterTest, PresetBroadcasterCoalescesToo)
{
    auto* broadcaster = data::PresetDataChangeBroadcaster::getInstance();
    PresetObserver observer;
    broadcaster->addListener(&observer);
    broadcaster->notifyPresetDataChanged();
    broadcaster->notifyPresetDataChanged();
    test_support::pumpMessages();
    EXPECT_EQ(1, observer.calls);
    broadcaster->removeListener(&observer);
}

struct StatusObserver : data::SelectedProgramStatusObserver, ui::SelectedTabStatusObserver
{
    int programCalls = 0;
    int tabCalls = 0;
    void selectedProgramStatusChanged() override { ++programCalls; }
    void selectedTabStatusChanged() override { ++tabCalls; }
};

TEST_F(BroadcasterTest, SelectionAndTabStatus)
{
    auto* programs = data::SelectedProgramStatus::getInstance();
    auto* tab = ui::SelectedTabStatus::getInstance();
    // Defaults after a reset: one program selected, number 0, and tab 0 with an empty name.
    ASSERT_EQ(1, programs->getNumSelected());
    EXPECT_EQ(0, programs->getSelected(0));
    EXPECT_EQ(0, tab->getSelectedTabIndex());
    EXPECT_TRUE(tab->getSelectedTabName().isEmpty());

    StatusObserver observer;
    programs->addListener(&observer);
    tab->addListener(&observer);
    programs->setSelectedPrograms({3, 7});
    tab->setSelectedTab(1, "MICROTUNING");
    test_support::pumpMessages();
    // Setting two programs and a tab in one turn gives each observer interface exactly one call.
    EXPECT_EQ(1, observer.programCalls);
    EXPECT_EQ(1, observer.tabCalls);
    EXPECT_EQ(2, programs->getNumSelected());
    EXPECT_EQ(7, programs->getSelected(1));
    // Asking past the end of the selection returns -1.
    EXPECT_EQ(-1, programs->getSelected(2));
    EXPECT_EQ("MICROTUNING", tab->getSelectedTabName());
    programs->removeListener(&observer);
    tab->removeListener(&observer);
}

} // namespace
