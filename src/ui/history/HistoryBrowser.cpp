/*
 * Holds its own HistoryDatabase, opened from the file whenever it is not open or can no longer
 * follow its file. It caches what the window reads: the entry list, the chosen entry's records and
 * known slots, paged search hits, and the entry last read for a hit. Each read goes through
 * ensureOpen first and noteReadResult after, so a failure leaves its text in problem. seenVersion,
 * taken at refresh, lets hasNewEntries poll with a single version read.
 */
#include "ui/history/HistoryBrowser.h"

namespace ui
{

HistoryBrowser::HistoryBrowser(const juce::File& databaseFile) : file(databaseFile) {}

bool HistoryBrowser::ensureOpen()
{
    // Another process may have moved a damaged file aside and started a new one.
    if (database.isOpen() && database.followMovedFile())
        return true;
    // Only a fresh open clears the problem here; when the open connection keeps following, an
    // earlier problem stays until refresh succeeds.
    if (database.open(file))
    {
        problem.clear();
        return true;
    }
    problem = database.getProblem();
    return false;
}

bool HistoryBrowser::noteReadResult()
{
    if (!database.readFailed())
        return true;
    problem = database.getProblem();
    return false;
}

bool HistoryBrowser::refresh()
{
    if (!ensureOpen())
    {
        // A history that cannot be opened lists nothing rather than stale entries.
        entries.clear();
        return false;
    }
    // The version is read before the entries, so an entry committed between the two reads makes
    // the next hasNewEntries true and is read again rather than missed.
    seenVersion = database.dataVersion();
    entries = database.entries(maxListedEntries);
    if (!noteReadResult())
        return false;
    problem.clear();
    return true;
}

bool HistoryBrowser::hasNewEntries()
{
    // A history that cannot be opened now is tried again at each look; the list says why.
    if (!ensureOpen())
        return true;
    return database.dataVersion() != seenVersion;
}

void HistoryBrowser::clearChosenEntry()
{
    chosen.reset();
    slots.clear();
}

bool HistoryBrowser::chooseEntry(std::int64_t id)
{
    slots.clear();
    chosen = ensureOpen() ? database.entryRecords(id) : nullptr;
    if (chosen == nullptr)
    {
        // Records the problem only when a read failed; an id with no entry leaves problem as it
        // was.
        noteReadResult();
        return false;
    }
    // Slots come out ascending because they are collected in slot order.
    for (int slot = 0; slot < data::LibraryData::numPrograms; ++slot)
        if (chosen->programKnown[static_cast<size_t>(slot)])
            slots.push_back(slot);
    return true;
}

const data::ProgramData& HistoryBrowser::getProgram(int slot) const
{
    // One shared init program, returned by reference when no entry is chosen or the slot is out of
    // range.
    static const data::ProgramData initProgram;
    if (chosen == nullptr || !juce::isPositiveAndBelow(slot, data::LibraryData::numPrograms))
        return initProgram;
    return chosen->library.getProgram(slot);
}

bool HistoryBrowser::differsFromLibrary(int slot, const data::LibraryData& library) const
{
    if (!juce::isPositiveAndBelow(slot, data::LibraryData::numPrograms))
        return false;
    // With no chosen entry, this compares the init program with the library's.
    return !getProgram(slot).hasSameBytes(library.getProgram(slot));
}

std::unique_ptr<file::HistoryState> HistoryBrowser::chosenState()
{
    if (chosen == nullptr || !ensureOpen())
        return nullptr;
    auto state = database.stateAt(chosen->entry);
    noteReadResult();
    return state;
}

bool HistoryBrowser::search(const juce::String& text)
{
    // Every search starts over: earlier hits, the cached hit entry and the paging flag are
    // dropped. An empty text succeeds without touching the database.
    hits.clear();
    hitEntry.reset();
    moreHits = false;
    searchedText = text;
    if (text.isEmpty())
        return true;
    return ensureOpen() && readPage();
}

bool HistoryBrowser::loadMoreHits()
{
    return moreHits && ensureOpen() && readPage();
}

bool HistoryBrowser::readPage()
{
    // One more than a page tells whether another follows. A page goes on after the last hit
    // read rather than at a count, so entries recorded meanwhile repeat no program.
    auto page = database.find(searchedText, hitsPerPage + 1, hits.empty() ? nullptr : &hits.back());
    if (!noteReadResult())
    {
        moreHits = false;
        return false;
    }
    // Example with 200 per page: 201 rows back means more follow. The 201st is dropped and read
    // again as the first of the next page, which starts after the last hit kept.
    moreHits = page.size() > static_cast<size_t>(hitsPerPage);
    page.resize(juce::jmin(page.size(), static_cast<size_t>(hitsPerPage)));
    hits.insert(hits.end(), page.begin(), page.end());
    return true;
}

std::optional<data::ProgramData> HistoryBrowser::hitProgram(size_t index)
{
    if (index >= hits.size() || !ensureOpen())
        return std::nullopt;
    const auto& hit = hits[index];
    // Consecutive hits from the same entry read its records only once.
    if (hitEntry == nullptr || hitEntry->entry != hit.entry)
    {
        hitEntry = database.entryRecords(hit.entry);
        noteReadResult();
    }
    // Nothing is returned when the entry is gone, the slot is out of range, or that entry did not
    // hold the program.
    if (hitEntry == nullptr || !juce::isPositiveAndBelow(hit.slot, data::LibraryData::numPrograms) ||
        !hitEntry->programKnown[static_cast<size_t>(hit.slot)])
        return std::nullopt;
    return hitEntry->library.getProgram(hit.slot);
}

juce::String HistoryBrowser::localTime(const juce::String& utcTime)
{
    const auto time = juce::Time::fromISO8601(utcTime);
    // A parse that gives 0 ms is taken as failed and the UTC text is shown unchanged; otherwise
    // formatted gives local time.
    return time.toMilliseconds() == 0 ? utcTime : time.formatted("%Y-%m-%d %H:%M:%S");
}

juce::String HistoryBrowser::describeSource(const juce::String& source)
{
    // A relative path or a port name stays as it is; "/a/b/x.syx" gives "x.syx (/a/b)".
    if (!juce::File::isAbsolutePath(source))
        return source;
    const juce::File path(source);
    return path.getFileName() + " (" + path.getParentDirectory().getFullPathName() + ")";
}

} // namespace ui
