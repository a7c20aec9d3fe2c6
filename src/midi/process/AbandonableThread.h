#pragma once

#include <atomic>
#include <juce_core/juce_core.h>

namespace midi
{

// A thread that talks to the synthesizer and whose reply waits can be cut
// short: once abandoned, every wait for a reply on it ends at its next check,
// so the thread ends soon even when the device never answers.
class AbandonableThread : public juce::Thread
{
public:
    using juce::Thread::Thread;

    void MarkAbandoned() { abandoned.store(true); }

    // True on a thread of this kind that was abandoned.
    static bool CurrentThreadIsAbandoned()
    {
        const auto* current = dynamic_cast<AbandonableThread*>(juce::Thread::getCurrentThread());
        return current != nullptr && current->abandoned.load();
    }

private:
    std::atomic<bool> abandoned{false};
};

} // namespace midi
