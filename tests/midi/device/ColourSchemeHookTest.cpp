#include "midi/device/ColourSchemeHook.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace
{

struct RecordingHook : midi::ColourSchemeHook
{
    RecordingHook() { install(this); }
    ~RecordingHook() override { uninstall(this); }
    void applyColourScheme() override
    {
        ++calls;
        onMessageThread = juce::MessageManager::getInstance()->isThisTheMessageThread();
    }
    int calls = 0;
    bool onMessageThread = false;
};

void notifyFromAWorker()
{
    std::thread([] { midi::ColourSchemeHook::notifyMemberCodeKnown(); }).join();
}

// The device inquiry answers on a worker; the window it reaches lives on the message thread.
TEST(ColourSchemeHook, IsCalledOnTheMessageThreadAndNeverAfterItsOwnerHasGone)
{
    // Notifications that inquiries of earlier tests left queued are taken first, with no hook.
    test_support::pumpMessages(50);
    {
        RecordingHook hook;
        notifyFromAWorker();
        EXPECT_TRUE(test_support::pumpUntil([&] { return hook.calls == 1; }));
        EXPECT_TRUE(hook.onMessageThread);
    }
    // The owner goes before the message thread has taken the notification: nothing
    // calls into it (the address sanitizer would report that).
    auto hook = std::make_unique<RecordingHook>();
    notifyFromAWorker();
    hook.reset();
    test_support::pumpMessages();
    EXPECT_EQ(nullptr, midi::ColourSchemeHook::getInstalled());
}

} // namespace
