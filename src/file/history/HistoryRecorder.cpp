/*
 * Passes history entries through a single worker thread that owns the HistoryDatabase. record and
 * store append tickets to the queue under the lock. The worker writes entries in order outside the
 * lock, puts each outcome into awaited for any store caller still waiting, and wakes waiters
 * through progress. Problems go through noteProblem, which hands only the first one to the message
 * thread's reporter.
 */
#include "file/history/HistoryRecorder.h"

#include "file/history/HistoryDatabase.h"
#include "file/history/HistoryProblemReporter.h"

#include <chrono>
#include <cstdio>

namespace file
{

namespace
{
juce::String seconds(int milliseconds)
{
    // Rounds up to whole seconds for messages: 15000 gives 15 and 1500 gives 2.
    return juce::String((milliseconds + 999) / 1000);
}
} // namespace

HistoryRecorder::HistoryRecorder() : juce::Thread("HistoryRecorder"), file(HistoryDatabase::defaultFile())
{
    startThread();
}

HistoryRecorder::~HistoryRecorder()
{
    signalThreadShouldExit();
    // The exit flag is set before the wake, so a worker blocked in wake.wait sees the flag as soon
    // as its queue is empty.
    wake.signal();
    if (!waitForThreadToExit(shutDownWaitMs))
    {
        // A history locked by another process must not keep the program from quitting. The
        // worker's current entry waits for the lock no longer than the database allows.
        size_t dropped = 0;
        {
            const std::scoped_lock scope(lock);
            // The entry being written is counted as well, though only the queued entries are
            // removed.
            dropped = queue.size() + (writing ? 1 : 0);
            queue.clear();
        }
        std::fprintf(stderr,
                     "History: %zu entries were not recorded: the history did not take them within %d s\n",
                     dropped, shutDownWaitMs / 1000);
        stopThread(defaultWaitMs);
    }
    // Drops any problem report still pending, so handleAsyncUpdate is not called for this object
    // after it is gone.
    cancelPendingUpdate();
}

void HistoryRecorder::record(HistoryEntry entry)
{
    {
        const std::scoped_lock scope(lock);
        // No slot is made in awaited, so the worker finds none and the outcome is discarded.
        queue.push_back({std::move(entry), nextTicket++});
    }
    wake.signal();
}

HistoryRecorder::Stored HistoryRecorder::store(HistoryEntry entry, int timeoutMs)
{
    std::unique_lock scope(lock);
    const auto ticket = nextTicket++;
    // The slot is created under the same lock before the entry is queued, so the worker cannot
    // finish the entry before there is a place for its outcome.
    awaited[ticket] = std::nullopt;
    queue.push_back({std::move(entry), ticket});
    wake.signal();
    const auto done = progress.wait_for(scope, std::chrono::milliseconds(timeoutMs),
                                        [this, ticket] { return awaited[ticket].has_value(); });
    auto outcome = done ? *awaited[ticket] : Stored{};
    // Erased on both paths. After a timeout, a late outcome from the worker then finds no slot and
    // is discarded.
    awaited.erase(ticket);
    if (!done)
    {
        outcome.problem = "the history did not record the entry within " + seconds(timeoutMs) +
                          " s; it is not known to be kept";
        // noteProblem takes the same non-recursive mutex, so the lock must be released first.
        scope.unlock();
        noteProblem(outcome.problem);
    }
    return outcome;
}

void HistoryRecorder::setFile(const juce::File& newFile)
{
    const std::scoped_lock scope(lock);
    file = newFile;
}

juce::File HistoryRecorder::getFile() const
{
    const std::scoped_lock scope(lock);
    return file;
}

bool HistoryRecorder::waitUntilIdle(int timeoutMs)
{
    std::unique_lock scope(lock);
    if (progress.wait_for(scope, std::chrono::milliseconds(timeoutMs),
                          [this] { return queue.empty() && !writing; }))
        return true;
    const auto waiting = queue.size() + (writing ? 1 : 0);
    scope.unlock();
    noteProblem(juce::String(static_cast<int>(waiting)) +
                " entries were still waiting to be recorded after " + seconds(timeoutMs) + " s");
    return false;
}

void HistoryRecorder::run()
{
    for (;;)
    {
        std::optional<Pending> pending;
        {
            const std::scoped_lock scope(lock);
            if (!queue.empty())
            {
                // writing is set in the same locked step as the pop, so waitUntilIdle never sees
                // an empty queue while an entry is still being handled.
                pending.emplace(std::move(queue.front()));
                queue.pop_front();
                writing = true;
            }
        }
        if (pending)
        {
            auto outcome = write(pending->entry);
            {
                const std::scoped_lock scope(lock);
                writing = false;
                if (const auto waiter = awaited.find(pending->ticket); waiter != awaited.end())
                    waiter->second = std::move(outcome);
            }
            progress.notify_all();
            continue;
        }
        // Only an empty queue lets the thread end, so nothing queued is lost at shut-down.
        if (threadShouldExit())
            break;
        wake.wait(-1);
    }
    database.reset();
}

HistoryRecorder::Stored HistoryRecorder::write(HistoryEntry& entry)
{
    const auto movedAside = [this](const juce::File& aside)
    {
        noteProblem("the history was damaged; it was moved to " + aside.getFullPathName() +
                    " and a new one was started");
    };
    const auto target = getFile();
    // Opens a new connection on the first entry, after setFile changes the target, or when the
    // connection is no longer open; a failed open is cleared so the next entry tries again.
    if (database == nullptr || openedFile != target || !database->isOpen())
    {
        database = std::make_unique<HistoryDatabase>();
        openedFile = target;
        if (!database->open(target))
        {
            Stored failed{false, 0, database->getProblem()};
            noteProblem(failed.problem);
            database.reset();
            return failed;
        }
        if (database->getMovedAside() != juce::File())
            movedAside(database->getMovedAside());
    }
    // Compared after add, so a file that add itself moved aside is also reported.
    const auto movedBefore = database->getMovedAside();
    Stored outcome;
    outcome.entry = database->add(entry);
    outcome.committed = outcome.entry != 0;
    if (outcome.committed)
        lastEntryId.store(outcome.entry);
    else
    {
        outcome.problem = database->getProblem();
        noteProblem(outcome.problem);
    }
    if (database->getMovedAside() != movedBefore)
        movedAside(database->getMovedAside());
    return outcome;
}

void HistoryRecorder::noteProblem(const juce::String& problem)
{
    // Every problem is printed, but only the first in the recorder's lifetime is kept for the
    // user.
    std::printf("History: %s\n", problem.toRawUTF8());
    {
        const std::scoped_lock scope(lock);
        if (problemNoted)
            return;
        problemNoted = true;
        unreportedProblem = problem;
    }
    triggerAsyncUpdate();
}

void HistoryRecorder::handleAsyncUpdate()
{
    juce::String problem;
    {
        const std::scoped_lock scope(lock);
        // Takes and clears the text under the lock. With no reporter installed, the problem is
        // dropped.
        problem = std::exchange(unreportedProblem, {});
    }
    if (auto* reporter = HistoryProblemReporter::getInstalled(); reporter != nullptr && problem.isNotEmpty())
        reporter->reportHistoryProblem(problem);
}

} // namespace file
