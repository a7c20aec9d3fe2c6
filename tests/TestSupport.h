#pragma once

#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>

namespace test_support
{

// Lets pending asynchronous updates run, as one or more turns of the message loop would.
inline void pumpMessages(int milliseconds = 20)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil(milliseconds);
}

// Pumps the message loop until the condition holds or the time runs out.
inline bool pumpUntil(const std::function<bool()>& condition, int timeoutMilliseconds = 5000)
{
    const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMilliseconds);
    while (!condition())
    {
        if (juce::Time::getMillisecondCounter() > end)
            return false;
        pumpMessages(5);
    }
    return true;
}

// Deletes every process-wide singleton, so each test starts from a fresh state.
inline void resetSingletons()
{
    juce::DeletedAtShutdown::deleteAll();
}

} // namespace test_support
