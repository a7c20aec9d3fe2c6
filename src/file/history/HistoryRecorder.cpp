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
        queue.push_back({std::move(entry), nullptr});
    }
    wake.signal();
}

bool HistoryRecorder::store(HistoryEntry entry, juce::String& problem, int timeoutMs)
{
    auto outcome = std::make_shared<Outcome>();
    {
        const juce::ScopedLock scope(lock);
        queue.push_back({std::move(entry), outcome});
    }
    wake.signal();
    if (!outcome->done.wait(timeoutMs))
    {
        problem = "the history did not answer within " + juce::String(timeoutMs / 1000) + " seconds";
        return false;
    }
    problem = outcome->problem;
    return outcome->committed;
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
        std::optional<Queued> next;
        {
            const juce::ScopedLock scope(lock);
            if (!queue.empty())
            {
                next.emplace(std::move(queue.front()));
                queue.pop_front();
                writing = true;
            }
        }
        if (next)
        {
            const auto problem = write(next->entry);
            if (next->outcome != nullptr)
            {
                next->outcome->committed = problem.isEmpty();
                next->outcome->problem = problem;
                next->outcome->done.signal();
            }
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

juce::String HistoryRecorder::write(HistoryEntry& entry)
{
    const auto target = getFile();
    if (database == nullptr || openedFile != target || !database->isOpen())
    {
        database = std::make_unique<HistoryDatabase>();
        openedFile = target;
        if (!database->open(target))
        {
            const auto problem = database->getProblem();
            noteProblem(problem);
            database.reset();
            return problem;
        }
        if (database->getMovedAside() != juce::File())
            noteProblem("the history was damaged; it was moved to " +
                        database->getMovedAside().getFullPathName() + " and a new one was started");
    }
    const auto movedBefore = database->getMovedAside();
    juce::String problem;
    if (const auto id = database->add(entry); id != 0)
        lastEntryId.store(id);
    else
    {
        problem = database->getProblem().isNotEmpty() ? database->getProblem() : "the entry was not stored";
        noteProblem(problem);
    }
    if (database->getMovedAside() != movedBefore)
        noteProblem("the history was damaged; it was moved to " +
                    database->getMovedAside().getFullPathName() + " and a new one was started");
    return problem;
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
