#include "cli/CliHistory.h"

#include "file/FileErrorCodes.h"
#include "file/history/HistoryDatabase.h"
#include "file/history/HistoryFileEntry.h"

#include <ostream>

namespace cli
{

bool CliHistory::record(history::HistoryEntry entry, std::ostream& err)
{
    history::HistoryDatabase database;
    const auto opened = database.open(history::HistoryDatabase::defaultFile());
    if (database.getMovedAside() != juce::File())
        err << "selvarine-cli: warning: the history was damaged; it was moved to "
            << database.getMovedAside().getFullPathName() << " and a new one was started\n";
    if (opened && database.add(entry) != 0)
        return true;
    err << "selvarine-cli: warning: not recorded in the history: " << database.getProblem() << "\n";
    return false;
}

void CliHistory::recordFile(history::EntryKind kind, const juce::File& file, std::ostream& err)
{
    history::HistoryEntry entry;
    if (history::HistoryFileEntry::read(file, kind, entry) == x58147_file::ReadErrorNoError)
        record(std::move(entry), err);
}

int CliHistory::recordWritten(const juce::File& file, int code, std::ostream& err)
{
    if (code == x58147_file::WriteErrorNoError)
        recordFile(history::EntryKind::save, file, err);
    return code;
}

void CliHistory::recordLibrary(history::EntryKind kind, const juce::File& file,
                               const x58147_data::LibraryData& library, std::ostream& err)
{
    auto entry = history::HistoryEntry::ofLibrary(kind, library);
    entry.source = file.getFullPathName();
    record(std::move(entry), err);
}

std::unique_ptr<history::HistoryState> CliHistory::knownState(const juce::String& source, std::ostream& err)
{
    history::HistoryDatabase database;
    if (!database.open(history::HistoryDatabase::defaultFile()))
    {
        err << "selvarine-cli: warning: the history cannot be read: " << database.getProblem() << "\n";
        return nullptr;
    }
    return database.knownState(source);
}

} // namespace cli
