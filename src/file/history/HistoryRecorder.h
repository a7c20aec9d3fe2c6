#pragma once

#include "base/Singleton.h"
#include "file/history/HistoryEntry.h"

#include <condition_variable>
#include <deque>
#include <juce_events/juce_events.h>
#include <map>
#include <memory>
#include <mutex>

namespace file
{

class HistoryDatabase;

// Writes history entries on a worker thread of its own, so recording never
// holds up the window, and never fails the operation that is recorded: a
// problem is reported once per run (through HistoryProblemReporter) and the
// entry is dropped. Entries still queued at shut-down are written first, for as
// long as shutDownWaitMs allows. Every wait for the worker is bounded, and one
// that expires says so.
class HistoryRecorder : public base::Singleton<HistoryRecorder>,
                        public juce::DeletedAtShutdown,
                        private juce::Thread,
                        private juce::AsyncUpdater
{
public:
    // Longer than the database's own wait for another writer's lock, so an entry that is
    // merely waiting for the lock is not given up.
    static constexpr int defaultWaitMs = 15000;
    static constexpr int shutDownWaitMs = 20000;

    // What a recording that was waited for came to.
    struct Stored
    {
        // The entry is in the history (committed): a failure or a crash from here on keeps it.
        bool committed = false;
        // Its id (or that of the entry that already held the same records) when committed.
        std::int64_t entry = 0;
        // Why it is not committed: the database's problem, or that the wait expired (the
        // entry may still be written after that; it is not known to be).
        juce::String problem;
    };

    HistoryRecorder();
    ~HistoryRecorder() override;

    // Message thread; returns at once.
    void record(HistoryEntry entry);
    // Records the entry behind those queued before it and waits, at most timeoutMs, until it
    // is committed or has failed; for a record that must be safe before going on (the
    // backup of what a write overwrites). The worker never waits for the caller's thread.
    Stored store(HistoryEntry entry, int timeoutMs = defaultWaitMs);

    // The database file; HistoryDatabase::defaultFile() unless set. Takes effect at the next entry.
    void setFile(const juce::File& file);
    juce::File getFile() const;

    // Waits at most timeoutMs until every queued entry has been written or dropped; false
    // (and the problem is reported) when entries were still waiting.
    bool waitUntilIdle(int timeoutMs = defaultWaitMs);
    // The id of the last entry written, 0 when none.
    std::int64_t getLastEntryId() const { return lastEntryId.load(); }

private:
    struct Pending
    {
        HistoryEntry entry;
        std::uint64_t ticket;
    };

    void run() override;
    void handleAsyncUpdate() override;
    Stored write(HistoryEntry& entry);
    void noteProblem(const juce::String& problem);

    mutable std::mutex lock;
    // Signalled whenever the worker finishes an entry.
    std::condition_variable progress;
    std::deque<Pending> queue;
    bool writing = false;
    std::uint64_t nextTicket = 1;
    // The outcomes that store() waits for, by ticket; a waiter that gives up removes its own.
    std::map<std::uint64_t, std::optional<Stored>> awaited;
    juce::File file;
    juce::String unreportedProblem;
    bool problemNoted = false;
    juce::WaitableEvent wake;

    // Worker thread only.
    std::unique_ptr<HistoryDatabase> database;
    juce::File openedFile;
    std::atomic<std::int64_t> lastEntryId{0};

    JUCE_DECLARE_NON_COPYABLE(HistoryRecorder)
};

} // namespace file
