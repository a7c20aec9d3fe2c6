#include "cli/CliHistory.h"

#include "file/FileErrorCodes.h"
#include "file/history/HistoryDatabase.h"
#include "file/history/HistoryFileEntry.h"

#include <ostream>

namespace cli
{

CliHistory::Session* CliHistory::session = nullptr;

CliHistory::Session::Session() : previous(session)
{
    session = this;
}

CliHistory::Session::~Session()
{
    session = previous;
}

history::HistoryDatabase& CliHistory::connect(std::unique_ptr<history::HistoryDatabase>& own,
                                              std::ostream& err)
{
    auto& database = session != nullptr ? session->database : own;
    if (database == nullptr)
        database = std::make_unique<history::HistoryDatabase>();
    if (database->isOpen())
        return *database;
    // An opening cut short (a migration that could not lock, say) leaves nothing half open.
    if (!database->open(history::HistoryDatabase::defaultFile()))
        database->close();
    if (database->getMovedAside() != juce::File())
        err << "selvarine-cli: warning: the history was damaged; it was moved to "
            << database->getMovedAside().getFullPathName() << " and a new one was started\n";
    return *database;
}

bool CliHistory::record(history::HistoryEntry entry, std::ostream& err)
{
    std::unique_ptr<history::HistoryDatabase> own;
    auto& database = connect(own, err);
    if (database.isOpen() && database.add(entry) != 0)
        return true;
    err << "selvarine-cli: warning: not recorded in the history: " << database.getProblem() << "\n";
    return false;
}

bool CliHistory::canRecord(std::ostream& err)
{
    std::unique_ptr<history::HistoryDatabase> own;
    const auto& database = connect(own, err);
    if (database.isWritable())
        return true;
    err << "selvarine-cli: warning: the history cannot take entries: " << database.getProblem() << "\n";
    return false;
}

void CliHistory::recordFile(history::EntryKind kind, const juce::File& file, std::ostream& err)
{
    history::HistoryEntry entry;
    if (history::HistoryFileEntry::read(file, kind, entry) == x58147_file::ReadErrorNoError)
        record(std::move(entry), err);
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
    std::unique_ptr<history::HistoryDatabase> own;
    auto& database = connect(own, err);
    if (!database.isOpen())
    {
        err << "selvarine-cli: warning: the history cannot be read: " << database.getProblem() << "\n";
        return nullptr;
    }
    return database.knownState(source);
}

} // namespace cli
