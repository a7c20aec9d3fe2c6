/*
 * Tests the nesting rules of the modal-dialog flag. A ScopedGuard sets the flag only when it is
 * clear, and then owns it. An inner guard therefore neither sets nor clears it, and only the
 * owner's destruction clears it. Inside a ScopedHandOver a new guard takes ownership, and
 * afterwards the outer owner's flag still holds. Observers hear of changes only when the message
 * loop runs.
 */
#include "ui/ModalDialogState.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{

struct CountingObserver : ui::ModalDialogStateObserver
{
    int calls = 0;
    void modalDialogStateChanged() override { ++calls; }
};

class ModalDialogStateTest : public ::testing::Test
{
protected:
    // Resets the singletons so each test starts with a fresh ModalDialogState and no listeners.
    void TearDown() override { test_support::resetSingletons(); }
};

TEST_F(ModalDialogStateTest, OnlyTheGuardThatSetTheFlagClearsIt)
{
    auto* state = ui::ModalDialogState::getInstance();
    CountingObserver observer;
    state->addListener(&observer);
    {
        ui::ModalDialogState::ScopedGuard outer;
        EXPECT_TRUE(outer.ownsFlag());
        {
            ui::ModalDialogState::ScopedGuard inner;
            EXPECT_FALSE(inner.ownsFlag());
        }
        EXPECT_TRUE(state->isModalDialogShowing());
    }
    EXPECT_FALSE(state->isModalDialogShowing());
    test_support::pumpMessages();
    EXPECT_EQ(1, observer.calls); // set and cleared in one turn of the loop
    state->removeListener(&observer);
}

TEST_F(ModalDialogStateTest, AHandOverLetsANestedDialogTakeTheFlagAndGivesItBack)
{
    auto* state = ui::ModalDialogState::getInstance();
    {
        const ui::ModalDialogState::ScopedGuard dialog;
        {
            const ui::ModalDialogState::ScopedHandOver handOver;
            const ui::ModalDialogState::ScopedGuard chooser;
            // The dialog's guard already set the flag, yet the hand-over lets the chooser own it.
            EXPECT_TRUE(chooser.ownsFlag());
        }
        // Once the chooser and the hand-over are gone, the dialog's guard still holds the flag.
        EXPECT_TRUE(state->isModalDialogShowing());
    }
    EXPECT_FALSE(state->isModalDialogShowing());

    const ui::ModalDialogState::ScopedHandOver withoutDialog;
    // A hand-over with no dialog showing does not raise the flag.
    EXPECT_FALSE(state->isModalDialogShowing());
}

} // namespace
