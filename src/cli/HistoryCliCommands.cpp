#include "cli/CliHistory.h"
#include "cli/CliText.h"
#include "cli/CommandLineTool.h"
#include "cli/LibraryPrinter.h"
#include "file/FileErrorCodes.h"
#include "file/LibraryFileWriter.h"
#include "file/history/HistoryDatabase.h"
#include "file/history/HistoryFileEntry.h"

#include <ostream>

namespace cli
{

namespace
{

using file::HistoryDatabase;

std::optional<std::int64_t> positiveNumber(const juce::String& text)
{
    if (text.isEmpty() || !text.containsOnly("0123456789") || text.length() > 15)
        return std::nullopt;
    const auto value = text.getLargeIntValue();
    return value > 0 ? std::optional<std::int64_t>(value) : std::nullopt;
}

bool openHistory(HistoryDatabase& database, std::ostream& err)
{
    if (database.open(HistoryDatabase::defaultFile()))
        return true;
    failure(err, "cannot open the history: " + database.getProblem());
    return false;
}

void printEntry(std::ostream& out, const file::EntrySummary& entry)
{
    out << "entry\t" << entry.id << "\t" << entry.time << "\t" << entry.kind << "\t"
        << CliText::printable(entry.source) << "\t" << entry.programs << "\n";
}

int listEntries(const juce::StringArray& args, std::ostream& out, std::ostream& err)
{
    std::int64_t limit = 0;
    if (args.size() == 2 && args[0] == "--limit")
    {
        const auto number = positiveNumber(args[1]);
        if (!number)
            return usageProblem(err, "--limit needs a positive number");
        limit = *number;
    }
    else if (!args.isEmpty())
        return usageProblem(err, "unknown history command '" + args[0] + "'");
    HistoryDatabase database;
    if (!openHistory(database, err))
        return status::failure;
    for (const auto& entry : database.entries(static_cast<int>(juce::jmin<std::int64_t>(limit, 1 << 30))))
        printEntry(out, entry);
    return status::success;
}

std::optional<std::int64_t> entryArgument(const juce::StringArray& args, int count, std::ostream& err)
{
    if (args.size() != count)
    {
        usageProblem(err, "history " + args[0] + " takes " +
                              (count == 2 ? "an entry ID" : "an entry ID and a file"));
        return std::nullopt;
    }
    const auto id = positiveNumber(args[1]);
    if (!id)
        usageProblem(err, "bad entry ID '" + args[1] + "'");
    return id;
}

int showEntry(const juce::StringArray& args, std::ostream& out, std::ostream& err)
{
    const auto id = entryArgument(args, 2, err);
    if (!id)
        return status::usage;
    HistoryDatabase database;
    if (!openHistory(database, err))
        return status::failure;
    const auto summary = database.entry(*id);
    const auto state = database.entryRecords(*id);
    if (!summary || state == nullptr)
        return failure(err, "no history entry " + juce::String(*id));
    printEntry(out, *summary);
    const auto& library = state->library;
    for (int i = 0; i < library.numPrograms; ++i)
        if (state->programKnown[static_cast<size_t>(i)])
            LibraryPrinter::printProgram(out, i + 1, library.getProgram(i));
    if (state->favoritesKnown)
        LibraryPrinter::printFavorites(out, library.getFavoriteData());
    for (int i = 0; i < library.numTunings; ++i)
        if (state->scaleKnown[static_cast<size_t>(i)])
            LibraryPrinter::printScale(out, i + 1, library.getScaleTuning(i));
    for (int i = 0; i < library.numTunings; ++i)
        if (state->octaveKnown[static_cast<size_t>(i)])
            LibraryPrinter::printOctave(out, i + 1, library.getOctaveTuning(i));
    return status::success;
}

int exportEntry(const juce::StringArray& args, std::ostream&, std::ostream& err)
{
    const auto id = entryArgument(args, 3, err);
    if (!id)
        return status::usage;
    HistoryDatabase database;
    if (!openHistory(database, err))
        return status::failure;
    const auto state = database.stateAt(*id);
    if (state == nullptr)
        return failure(err, "no history entry " + juce::String(*id));
    const auto destination = argumentFile(args[2]);
    const auto result = file::LibraryFileWriter(&state->library).write(destination);
    if (result == base::WriteErrorNoError)
        CliHistory::record(
            [&]
            {
                auto entry = file::HistoryEntry::ofLibrary(file::EntryKind::save, state->library);
                entry.source = destination.getFullPathName();
                return entry;
            }(),
            err);
    return finishWrite(err, result);
}

int addFiles(const juce::StringArray& args, std::ostream& out, std::ostream& err)
{
    if (args.size() < 2)
        return usageProblem(err, "history add takes one or more files");
    HistoryDatabase database;
    if (!openHistory(database, err))
        return status::failure;
    auto result = status::success;
    for (int i = 1; i < args.size(); ++i)
    {
        const auto file = argumentFile(args[i]);
        file::HistoryEntry entry;
        if (const auto code = file::HistoryFileEntry::read(file, file::EntryKind::add, entry);
            code != file::ReadErrorNoError)
        {
            err << CliText::printable(file.getFullPathName()) << ": ";
            result = readError(err, code);
            continue;
        }
        const auto id = database.add(entry);
        if (id == 0)
            return failure(err, "cannot record " + CliText::printable(file.getFullPathName()) + ": " +
                                    database.getProblem());
        out << "entry\t" << id << "\t" << CliText::printable(file.getFullPathName()) << "\n";
    }
    return result;
}

int pruneEntries(const juce::StringArray& args, std::ostream& out, std::ostream& err)
{
    const auto keep = args.size() == 3 && args[1] == "--keep" ? positiveNumber(args[2]) : std::nullopt;
    if (!keep)
        return usageProblem(err, "history prune needs --keep N, N at least 1");
    HistoryDatabase database;
    if (!openHistory(database, err))
        return status::failure;
    const auto removed = database.prune(static_cast<int>(juce::jmin<std::int64_t>(*keep, 1 << 30)));
    if (removed < 0)
        return failure(err, database.getProblem());
    out << "removed\t" << removed << "\n";
    return status::success;
}

int backupHistory(const juce::StringArray& args, std::ostream&, std::ostream& err)
{
    if (args.size() != 2)
        return usageProblem(err, "history backup takes one file");
    HistoryDatabase database;
    if (!openHistory(database, err))
        return status::failure;
    if (!database.backupTo(argumentFile(args[1])))
        return failure(err, database.getProblem());
    return status::success;
}

int runHistory(const juce::StringArray& args, std::ostream& out, std::ostream& err)
{
    const auto sub = args.isEmpty() ? juce::String() : args[0];
    if (sub == "show")
        return showEntry(args, out, err);
    if (sub == "export")
        return exportEntry(args, out, err);
    if (sub == "add")
        return addFiles(args, out, err);
    if (sub == "prune")
        return pruneEntries(args, out, err);
    if (sub == "backup")
        return backupHistory(args, out, err);
    return listEntries(args, out, err);
}

int runFind(const juce::StringArray& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 1 || args[0].isEmpty())
        return usageProblem(err, "find takes one text");
    HistoryDatabase database;
    if (!openHistory(database, err))
        return status::failure;
    for (const auto& hit : database.find(args[0]))
        out << "program\t" << hit.entry << "\t" << hit.slot + 1 << "\t" << CliText::printable(hit.name)
            << "\n";
    return status::success;
}

} // namespace

std::vector<CliCommand> historyCliCommands()
{
    return {
        {"history",
         "history [--limit N] | show ID | export ID OUT.slvrlib | add FILE... | prune --keep N | backup OUT",
         "The history keeps every program and tuning received from or written to the selvarine, and\n"
         "every library, program or preset file opened or saved, in\n"
         "$XDG_DATA_HOME/selvarine-librarian/history.sqlite3 (~/.local/share/... by default).\n"
         "  history [--limit N]          one line per entry, newest first:\n"
         "                               entry<TAB>ID<TAB>TIME<TAB>KIND<TAB>SOURCE<TAB>PROGRAMS\n"
         "                               (KIND receive, write, open, save or add; TIME in UTC)\n"
         "  history show ID              the entry line, then the entry's records as info prints them\n"
         "  history export ID OUT.slvrlib  the synthesizer's (or file's) whole state as of the entry\n"
         "  history add FILE...          records library, program and preset files as entries of kind add\n"
         "  history prune --keep N       keeps the N newest entries of every source, drops what no\n"
         "                               entry uses and prints removed<TAB>COUNT\n"
         "  history backup OUT           a consistent copy of the history, also while the program runs",
         runHistory},
        {"find", "find TEXT",
         "Prints one line per distinct program in the history whose name contains TEXT (case-insensitive),\n"
         "newest sighting first: program<TAB>ENTRY_ID<TAB>SLOT<TAB>NAME (SLOT 1-200).",
         runFind},
    };
}

} // namespace cli
