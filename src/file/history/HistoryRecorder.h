#pragma once

#include "base/Singleton.h"
#include "file/history/HistoryEntry.h"

#include <deque>
#include <juce_events/juce_events.h>
#include <memory>

namespace file
{

class HistoryDatabase;

// Writes history entries on a worker thread of its own, so recording never
// holds up the window, and never fails the operation that is recorded: a
// problem is reported once per run (through HistoryProblemReporter) and the
// entry is dropped. Entries still queued at shut-down are written first.
class HistoryRecorder : public base::Singleton<HistoryRecorder>,
                        public juce::DeletedAtShutdown,
                        private juce::Thread,
                        private juce::AsyncUpdater
{
public:
    HistoryRecorder();
    ~HistoryRecorder() override;

    // Message thread; returns at once.
    void record(HistoryEntry entry);
    // Queues the entry behind those already queued and waits until it is committed, at most
    // `timeoutMs`: true when it was; otherwise `problem` says why. Any thread that the worker
    // never waits for; a time-out leaves the entry queued, written later if it can be.
    bool store(HistoryEntry entry, juce::String& problem, int timeoutMs = storeTimeoutMs);
    static constexpr int storeTimeoutMs = 20000;

    // The database file; HistoryDatabase::defaultFile() unless set. Takes effect at the next entry.
    void setFile(const juce::File& file);
    juce::File getFile() const;

    // Waits until every queued entry has been written or dropped.
    void waitUntilIdle();
    // The id of the last entry written, 0 when none.
    std::int64_t getLastEntryId() const { return lastEntryId.load(); }

private:
    // What a caller of store() waits on; shared, so a caller that gave up leaves nothing dangling.
    struct Outcome
    {
        juce::WaitableEvent done;
        bool committed = false;
        juce::String problem;
    };
    struct Queued
    {
        HistoryEntry entry;
        std::shared_ptr<Outcome> outcome;
    };

    void run() override;
    void handleAsyncUpdate() override;
    // The problem, or empty when the entry was committed.
    juce::String write(HistoryEntry& entry);
    void noteProblem(const juce::String& problem);

    mutable juce::CriticalSection lock;
    std::deque<Queued> queue;
    bool writing = false;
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
