#pragma once

#include <atomic>
#include <cstdint>

namespace midi
{

// Wakes one waiting thread. A signal costs a system call only when the thread
// sleeps, and the woken thread takes no lock; a signal given while nobody waits is
// kept for the next wait.
class WakeSignal
{
public:
    void signal();
    // Sleeps until signalled; takes the signal.
    void wait();
    // Sleeps until signalled or the time is up; true when signalled, taking the signal.
    bool waitFor(int milliseconds);

private:
    bool waitUntil(const struct timespec* deadline);

    enum : uint32_t
    {
        idle,
        signalled,
        sleeping,
    };
    std::atomic<uint32_t> state{idle};
};

} // namespace midi
