#include "midi/port/MidiServiceEventQueue.h"

#include "midi/port/MidiInputPort.h"

#include <algorithm>
#include <chrono>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>
#include <utility>

namespace midi
{

namespace
{

// The poll set begins with the wake-up and the timer.
constexpr size_t timerInPollSet = 1;
constexpr size_t firstInputInPollSet = 2;

} // namespace

MidiServiceEventQueue::MidiServiceEventQueue()
    : wakeDescriptor(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      timerDescriptor(::timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK))
{
}

MidiServiceEventQueue::~MidiServiceEventQueue()
{
    for (const auto descriptor : {wakeDescriptor, timerDescriptor})
        if (descriptor >= 0)
            ::close(descriptor);
}

void MidiServiceEventQueue::post(const MidiServiceEvent& event)
{
    {
        std::lock_guard<std::mutex> guard(lock);
        events.push_back(event);
    }
    wake();
}

void MidiServiceEventQueue::postLate(const MidiServiceEvent& event)
{
    bool inPoll = false;
    bool arm = false;
    {
        std::lock_guard<std::mutex> guard(lock);
        events.push_back(event);
        inPoll = polling && timerDescriptor >= 0;
        // Set only when not running: arming again would move the time on, without end while late events keep
        // coming. It runs on across the sleeps of many exchanges, so it is set once per late time at most,
        // not for every message sent.
        arm = inPoll && !std::exchange(lateTimerArmed, true);
    }
    if (!inPoll)
    {
        wake();
        return;
    }
    if (!arm)
        return;
    // A time that runs out with nothing left to take costs one wake-up.
    itimerspec due{};
    due.it_value.tv_nsec = lateEventMilliseconds * 1000000L;
    if (::timerfd_settime(timerDescriptor, 0, &due, nullptr) != 0)
        wake();
}

void MidiServiceEventQueue::wake()
{
    bool inPoll = false;
    {
        std::lock_guard<std::mutex> guard(lock);
        inPoll = std::exchange(polling, false);
    }
    if (inPoll)
    {
        const uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(wakeDescriptor, &one, sizeof(one));
    }
    else
    {
        arrived.signal();
    }
}

MidiServiceEvent MidiServiceEventQueue::take()
{
    for (;;)
    {
        {
            std::unique_lock<std::mutex> guard(lock);
            if (borrower != std::thread::id())
            {
                ownerBusy = false;
                borrowChanged.notify_all();
                borrowChanged.wait(guard, [this] { return borrower == std::thread::id(); });
            }
            ownerBusy = true;
            if (!events.empty())
            {
                const auto event = events.front();
                events.pop_front();
                if (event.kind == MidiServiceEvent::Kind::quit)
                    ownerBusy = false;
                return event;
            }
        }
        waitForInput(-1);
    }
}

bool MidiServiceEventQueue::borrowTaking()
{
    {
        std::lock_guard<std::mutex> watchGuard(watchLock);
        if (watched.empty())
            return false;
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        if (borrower != std::thread::id())
            return false;
        borrower = std::this_thread::get_id();
    }
    // The owner leaves its wait and, once done with the event in hand, sleeps until the role comes back.
    wake();
    std::unique_lock<std::mutex> guard(lock);
    borrowChanged.wait(guard, [this] { return !ownerBusy; });
    return true;
}

void MidiServiceEventQueue::returnTaking()
{
    std::lock_guard<std::mutex> guard(lock);
    if (borrower != std::this_thread::get_id())
        return;
    borrower = std::thread::id();
    borrowChanged.notify_all();
}

bool MidiServiceEventQueue::isTakenByThisThread()
{
    std::lock_guard<std::mutex> guard(lock);
    return borrower == std::this_thread::get_id();
}

bool MidiServiceEventQueue::takeFor(MidiServiceEvent& event, int timeoutMilliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    for (;;)
    {
        {
            std::lock_guard<std::mutex> guard(lock);
            if (borrower != std::this_thread::get_id())
                return false;
            if (!events.empty())
            {
                if (events.front().kind == MidiServiceEvent::Kind::quit)
                {
                    // The owner's thread is being stopped: it takes its quit itself.
                    borrower = std::thread::id();
                    borrowChanged.notify_all();
                    return false;
                }
                event = events.front();
                events.pop_front();
                return true;
            }
        }
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            return false;
        waitForInput(static_cast<int>(left));
    }
}

void MidiServiceEventQueue::waitForInput(int timeoutMilliseconds)
{
    {
        // Set up under the watch lock, so that an input unwatched from now on wakes the poll.
        std::lock_guard<std::mutex> watchGuard(watchLock);
        pollSet.clear();
        if (!watched.empty())
        {
            pollSet.push_back({wakeDescriptor, POLLIN, 0});
            pollSet.push_back({timerDescriptor, POLLIN, 0});
            for (const auto& input : watched)
                pollSet.push_back({input.descriptor, POLLIN, 0});
            std::lock_guard<std::mutex> guard(lock);
            // Checked with the events: a later borrow or post finds the poll flag set and wakes the poll.
            const auto borrowedByAnother =
                borrower != std::thread::id() && borrower != std::this_thread::get_id();
            if (!events.empty() || borrowedByAnother)
                return;
            polling = true;
            takerInPoll = true;
        }
    }
    if (pollSet.empty())
    {
        if (timeoutMilliseconds < 0)
            arrived.wait();
        else
            arrived.waitFor(timeoutMilliseconds);
        return;
    }
    ::poll(pollSet.data(), pollSet.size(), timeoutMilliseconds);
    {
        std::lock_guard<std::mutex> guard(lock);
        polling = false;
        takerInPoll = false;
        if (pollSet[timerInPollSet].revents != 0)
            lateTimerArmed = false;
        if (unwatchWaiting)
            pollLeft.notify_all();
    }
    for (size_t i = 0; i < firstInputInPollSet; ++i)
        if (pollSet[i].revents != 0)
        {
            uint64_t count = 0;
            [[maybe_unused]] const auto read = ::read(pollSet[i].fd, &count, sizeof(count));
        }
    readReadyInputs();
}

void MidiServiceEventQueue::readReadyInputs()
{
    std::lock_guard<std::mutex> watchGuard(watchLock);
    for (size_t i = firstInputInPollSet; i < pollSet.size(); ++i)
    {
        if (pollSet[i].revents == 0)
            continue;
        // The input may have been unwatched, and its descriptor number reused, since the poll began.
        const auto input = std::find_if(watched.begin(), watched.end(),
                                        [&](const WatchedInput& candidate)
                                        { return candidate.descriptor == pollSet[i].fd; });
        if (input != watched.end() && !input->port->readFromDevice())
            watched.erase(input);
    }
}

bool MidiServiceEventQueue::watch(MidiInputPort& port, int descriptor)
{
    if (wakeDescriptor < 0 || descriptor < 0)
        return false;
    {
        std::lock_guard<std::mutex> watchGuard(watchLock);
        watched.push_back({&port, descriptor});
    }
    // A thread asleep without the new input in its poll set starts again.
    wake();
    return true;
}

void MidiServiceEventQueue::unwatch(MidiInputPort& port)
{
    std::lock_guard<std::mutex> watchGuard(watchLock);
    const auto end = std::remove_if(watched.begin(), watched.end(),
                                    [&](const WatchedInput& input) { return input.port == &port; });
    if (end == watched.end())
        return;
    watched.erase(end, watched.end());
    // A poll holds the device open even after its descriptor is closed, so the device is only free to
    // open again once the poll has let go; the watch lock keeps the taker from starting another.
    wake();
    std::unique_lock<std::mutex> guard(lock);
    unwatchWaiting = true;
    pollLeft.wait(guard, [this] { return !takerInPoll; });
    unwatchWaiting = false;
}

} // namespace midi
