#include "TestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace
{

// Two descriptors ready in the same turn of the loop, each of whose callbacks
// unregisters the other (as closing one connection may close another): the
// second must not run once it is unregistered, its owner may be gone.
TEST(EventLoop, ACallbackUnregisteredEarlierInTheSameTurnIsNotCalled)
{
    int first[2];
    int second[2];
    ASSERT_EQ(0, ::pipe(first));
    ASSERT_EQ(0, ::pipe(second));
    int calls = 0;
    juce::LinuxEventLoop::registerFdCallback(first[0],
                                             [&](int)
                                             {
                                                 ++calls;
                                                 juce::LinuxEventLoop::unregisterFdCallback(first[0]);
                                                 juce::LinuxEventLoop::unregisterFdCallback(second[0]);
                                             });
    juce::LinuxEventLoop::registerFdCallback(second[0],
                                             [&](int)
                                             {
                                                 ++calls;
                                                 juce::LinuxEventLoop::unregisterFdCallback(first[0]);
                                                 juce::LinuxEventLoop::unregisterFdCallback(second[0]);
                                             });
    ASSERT_EQ(1, ::write(first[1], "x", 1));
    ASSERT_EQ(1, ::write(second[1], "x", 1));
    test_support::pumpMessages(50);
    EXPECT_EQ(1, calls);
    for (const auto fd : {first[0], first[1], second[0], second[1]})
        ::close(fd);
}

} // namespace
