/*
 * A one-slot wake-up built on a 32-bit atomic word with three states, on which the Linux futex
 * call blocks a sleeper in the kernel. signal() stores signalled and issues a kernel wake only
 * when the waiter had marked the word sleeping. A waiter takes a pending signal by swapping
 * signalled back to idle; otherwise it marks the word sleeping and blocks for as long as the word
 * still reads sleeping.
 */
#include "midi/port/WakeSignal.h"

#include <cerrno>
#include <ctime>
#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace midi
{

// The futex call works on a plain 32-bit word, so the atomic must have exactly that size and need
// no hidden lock.
static_assert(sizeof(std::atomic<uint32_t>) == sizeof(uint32_t) &&
              std::atomic<uint32_t>::is_always_lock_free);

namespace
{

uint32_t* word(std::atomic<uint32_t>& state)
{
    return reinterpret_cast<uint32_t*>(&state);
}

} // namespace

void WakeSignal::signal()
{
    if (state.exchange(signalled, std::memory_order_acq_rel) == sleeping)
        ::syscall(SYS_futex, word(state), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}

void WakeSignal::wait()
{
    waitUntil(nullptr);
}

bool WakeSignal::waitFor(int milliseconds)
{
    timespec deadline{};
    ::clock_gettime(CLOCK_MONOTONIC, &deadline);
    // Example: a tv_nsec of 900000000 plus 250 ms gives a total of 1150000000, so one second
    // carries into tv_sec and tv_nsec becomes 150000000; a negative wait counts as zero.
    const auto total =
        static_cast<long long>(deadline.tv_nsec) + (milliseconds > 0 ? milliseconds : 0) * 1000000LL;
    deadline.tv_sec += static_cast<time_t>(total / 1000000000LL);
    deadline.tv_nsec = static_cast<long>(total % 1000000000LL);
    return waitUntil(&deadline);
}

// The deadline is absolute on the monotonic clock; null waits without one.
bool WakeSignal::waitUntil(const timespec* deadline)
{
    auto current = state.load(std::memory_order_acquire);
    for (;;)
    {
        if (current == signalled)
        {
            if (state.compare_exchange_weak(current, idle, std::memory_order_acquire))
                return true;
            continue;
        }
        if (current == idle && !state.compare_exchange_weak(current, sleeping, std::memory_order_acquire))
            continue;
        // The kernel returns at once if the word no longer reads sleeping, so a signal stored
        // between the exchange and this call is not lost.
        const auto result = ::syscall(SYS_futex, word(state), FUTEX_WAIT_BITSET_PRIVATE, sleeping, deadline,
                                      nullptr, FUTEX_BITSET_MATCH_ANY);
        if (result != 0 && errno == ETIMEDOUT)
        {
            current = sleeping;
            // A signal that came with the time-out still counts.
            if (state.compare_exchange_strong(current, idle, std::memory_order_acquire))
                return false;
            continue;
        }
        // After a wake, an interruption or a changed word, the word is read again; if it still
        // reads sleeping, the loop sleeps again.
        current = state.load(std::memory_order_acquire);
    }
}

} // namespace midi
