#include "ui/history/HistoryBrowser.h"

namespace ui
{

HistoryBrowser::HistoryBrowser(const juce::File& databaseFile) : file(databaseFile) {}

bool HistoryBrowser::ensureOpen()
{
    if (database.isOpen())
        return true;
    if (database.open(file))
    {
        problem.clear();
        return true;
    }
    problem = database.getProblem();
    return false;
}

bool HistoryBrowser::refresh()
{
    if (!ensureOpen())
    {
        entries.clear();
        return false;
    }
    entries = database.entries(maxListedEntries);
    return true;
}

bool HistoryBrowser::chooseEntry(std::int64_t id)
{
    slots.clear();
    chosen = ensureOpen() ? database.entryRecords(id) : nullptr;
    if (chosen == nullptr)
        return false;
    for (int slot = 0; slot < data::LibraryData::numPrograms; ++slot)
        if (chosen->programKnown[static_cast<size_t>(slot)])
            slots.push_back(slot);
    return true;
}

const data::ProgramData& HistoryBrowser::getProgram(int slot) const
{
    static const data::ProgramData initProgram;
    if (chosen == nullptr || !juce::isPositiveAndBelow(slot, data::LibraryData::numPrograms))
        return initProgram;
    return chosen->library.getProgram(slot);
}

bool HistoryBrowser::differsFromLibrary(int slot, const data::LibraryData& library) const
{
    if (!juce::isPositiveAndBelow(slot, data::LibraryData::numPrograms))
        return false;
    return !getProgram(slot).hasSameBytes(library.getProgram(slot));
}

std::unique_ptr<data::LibraryData> HistoryBrowser::chosenState()
{
    if (chosen == nullptr || !ensureOpen())
        return nullptr;
    auto state = database.stateAt(chosen->entry);
    if (state == nullptr)
        return nullptr;
    return std::make_unique<data::LibraryData>(state->library);
}

void HistoryBrowser::search(const juce::String& text)
{
    hits.clear();
    if (text.isNotEmpty() && ensureOpen())
        hits = database.find(text);
}

std::optional<data::ProgramData> HistoryBrowser::hitProgram(size_t index)
{
    if (index >= hits.size() || !ensureOpen())
        return std::nullopt;
    const auto& hit = hits[index];
    if (hitEntry == nullptr || hitEntry->entry != hit.entry)
        hitEntry = database.entryRecords(hit.entry);
    if (hitEntry == nullptr || !juce::isPositiveAndBelow(hit.slot, data::LibraryData::numPrograms) ||
        !hitEntry->programKnown[static_cast<size_t>(hit.slot)])
        return std::nullopt;
    return hitEntry->library.getProgram(hit.slot);
}

juce::String HistoryBrowser::localTime(const juce::String& utcTime)
{
    const auto time = juce::Time::fromISO8601(utcTime);
    return time.toMilliseconds() == 0 ? utcTime : time.formatted("%Y-%m-%d %H:%M:%S");
}

juce::String HistoryBrowser::describeSource(const juce::String& source)
{
    if (!juce::File::isAbsolutePath(source))
        return source;
    const juce::File path(source);
    return path.getFileName() + " (" + path.getParentDirectory().getFullPathName() + ")";
}

} // namespace ui
