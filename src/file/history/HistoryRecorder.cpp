#include "file/history/HistoryRecorder.h"

#include "file/history/HistoryDatabase.h"
#include "file/history/HistoryProblemReporter.h"

#include <cstdio>

namespace file
{

HistoryRecorder::HistoryRecorder() : juce::Thread("HistoryRecorder"), file(HistoryDatabase::defaultFile())
{
    startThread();
}

HistoryRecorder::~HistoryRecorder()
{
    signalThreadShouldExit();
    wake.signal();
    waitForThreadToExit(-1);
    cancelPendingUpdate();
}

void HistoryRecorder::record(HistoryEntry entry)
{
    {
        const juce::ScopedLock scope(lock);
        queue.push_back(std::move(entry));
    }
    wake.signal();
}

void HistoryRecorder::setFile(const juce::File& newFile)
{
    const juce::ScopedLock scope(lock);
    file = newFile;
}

juce::File HistoryRecorder::getFile() const
{
    const juce::ScopedLock scope(lock);
    return file;
}

void HistoryRecorder::waitUntilIdle()
{
    for (;;)
    {
        {
            const juce::ScopedLock scope(lock);
            if (queue.empty() && !writing)
                return;
        }
        juce::Thread::sleep(2);
    }
}

void HistoryRecorder::run()
{
    for (;;)
    {
        std::optional<HistoryEntry> entry;
        {
            const juce::ScopedLock scope(lock);
            if (!queue.empty())
            {
                entry.emplace(std::move(queue.front()));
                queue.pop_front();
                writing = true;
            }
        }
        if (entry)
        {
            write(*entry);
            const juce::ScopedLock scope(lock);
            writing = false;
            continue;
        }
        // Only an empty queue lets the thread end, so nothing queued is lost at shut-down.
        if (threadShouldExit())
            break;
        wake.wait(-1);
    }
    database.reset();
}

void HistoryRecorder::write(HistoryEntry& entry)
{
    const auto target = getFile();
    if (database == nullptr || openedFile != target || !database->isOpen())
    {
        database = std::make_unique<HistoryDatabase>();
        openedFile = target;
        if (!database->open(target))
        {
            noteProblem(database->getProblem());
            database.reset();
            return;
        }
        if (database->getMovedAside() != juce::File())
            noteProblem("the history was damaged; it was moved to " +
                        database->getMovedAside().getFullPathName() + " and a new one was started");
    }
    const auto movedBefore = database->getMovedAside();
    if (const auto id = database->add(entry); id != 0)
        lastEntryId.store(id);
    else
        noteProblem(database->getProblem());
    if (database->getMovedAside() != movedBefore)
        noteProblem("the history was damaged; it was moved to " +
                    database->getMovedAside().getFullPathName() + " and a new one was started");
}

void HistoryRecorder::noteProblem(const juce::String& problem)
{
    std::printf("History: %s\n", problem.toRawUTF8());
    {
        const juce::ScopedLock scope(lock);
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
        const juce::ScopedLock scope(lock);
        problem = std::exchange(unreportedProblem, {});
    }
    if (auto* reporter = HistoryProblemReporter::getInstalled(); reporter != nullptr && problem.isNotEmpty())
        reporter->reportHistoryProblem(problem);
}

} // namespace file
