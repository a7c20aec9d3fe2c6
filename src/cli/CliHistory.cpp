/*
 * Keeps one history database, opened on first use, for a command-line run, and routes every
 * recording and lookup through connect. Each operation compares the moved-aside file before and
 * after its work, so a damaged history replaced during that call is reported, and each failure
 * becomes a warning on the error stream rather than an error.
 */
#include "cli/CliHistory.h"

#include "cli/CliText.h"
#include "file/FileErrorCodes.h"
#include "file/history/HistoryDatabase.h"
#include "file/history/HistoryFileEntry.h"

#include <ostream>

namespace cli
{

CliHistory::CliHistory(const juce::File& file) : historyFile(file) {}

file::HistoryDatabase& CliHistory::connect(std::ostream& err)
{
    if (database.isOpen())
        return database;
    // An opening cut short (a migration that could not lock, say) leaves nothing half open.
    if (!database.open(historyFile))
        database.close();
    warnMovedAside(database, {}, err);
    return database;
}

void CliHistory::warnMovedAside(const file::HistoryDatabase& database, const juce::File& before,
                                std::ostream& err)
{
    // A null moved-aside file means nothing was moved; otherwise only a file that differs from
    // before is reported.
    if (database.getMovedAside() != juce::File() && database.getMovedAside() != before)
        err << "selvarine-cli: warning: the history was damaged; it was moved to "
            << CliText::printable(database.getMovedAside().getFullPathName())
            << " and a new one was started\n";
}

bool CliHistory::record(file::HistoryEntry entry, std::ostream& err, juce::String* problem)
{
    connect(err);
    // Taken after connect, so a move made while opening is left to connect's own warning and not
    // repeated.
    const auto movedBefore = database.getMovedAside();
    // A closed database skips the add entirely, and an add that returns 0 counts as a failure.
    const auto added = database.isOpen() && database.add(entry) != 0;
    warnMovedAside(database, movedBefore, err);
    if (added)
        return true;
    err << "selvarine-cli: warning: not recorded in the history: " << database.getProblem() << "\n";
    if (problem != nullptr)
        *problem = database.getProblem();
    return false;
}

void CliHistory::recordFile(file::EntryKind kind, const juce::File& file, std::ostream& err)
{
    file::HistoryEntry entry;
    // A file that cannot be read as an entry is skipped without any warning.
    if (file::HistoryFileEntry::read(file, kind, entry) == file::ReadErrorNoError)
        record(std::move(entry), err);
}

void CliHistory::recordLibrary(file::EntryKind kind, const juce::File& file, const data::LibraryData& library,
                               std::ostream& err)
{
    auto entry = file::HistoryEntry::ofLibrary(kind, library);
    entry.source = file.getFullPathName();
    record(std::move(entry), err);
}

std::unique_ptr<file::HistoryState> CliHistory::knownState(const juce::String& source,
                                                           const juce::String& identity, std::ostream& err)
{
    if (!connect(err).isOpen())
    {
        err << "selvarine-cli: warning: the history cannot be read: " << database.getProblem() << "\n";
        return nullptr;
    }
    auto state = database.knownState(source, identity);
    // A null state can mean no entry or a failed read; only readFailed tells them apart.
    if (database.readFailed())
        err << "selvarine-cli: warning: the history cannot be read: " << database.getProblem() << "\n";
    return state;
}

} // namespace cli
