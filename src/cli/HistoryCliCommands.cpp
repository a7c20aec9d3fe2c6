/*
 * Implements the history and find commands over the tool's HistoryDatabase. Each command checks
 * its arguments first, opens the database through openHistory only after that, and tests
 * readFailed after every read before using what came back, so database errors become failures
 * carrying getProblem's text. runHistory dispatches on the first word and falls back to listing
 * entries; export rebuilds a library as of an entry and records its save as a new entry, while
 * add, prune and backup add to, shrink or copy the database. Counts from the command line are
 * capped at 1 << 30 before being narrowed to int.
 */
#include "cli/CliHistory.h"
#include "cli/CliLibraryArguments.h"
#include "cli/CliText.h"
#include "cli/CommandLineTool.h"
#include "cli/LibraryPrinter.h"
#include "file/FileErrorCodes.h"
#include "file/LibraryFileWriter.h"
#include "file/history/HistoryDatabase.h"
#include "file/history/HistoryFileEntry.h"

#include <limits>
#include <ostream>

namespace cli
{

namespace
{

using file::HistoryDatabase;

// Enough to see on a terminal; --limit asks for more.
constexpr int defaultFindLimit = 100;
// Matched and removed by exact text; the same text is quoted in export's refusal message.
constexpr const char* allowPlaceholders = "--allow-placeholders";

// Passes 1 and the largest int as the bounds to parseNumber, so zero is rejected.
std::optional<int> positiveNumber(const juce::String& text)
{
    return parseNumber(text, 1, std::numeric_limits<int>::max());
}

// The tool's connection, opened; null when it cannot be (the failure is printed).
HistoryDatabase* openHistory(CliHistory& history, std::ostream& err)
{
    // connect returns a database even when opening failed, so isOpen decides and getProblem
    // supplies the reason.
    auto& database = history.connect(err);
    if (database.isOpen())
        return &database;
    failure(err, "cannot open the history: " + database.getProblem());
    return nullptr;
}

// A read that met an error of the database, with SQLite's reason.
int readFailure(const HistoryDatabase& database, std::ostream& err)
{
    // Prints the database's problem text through failure and returns its status.
    return failure(err, database.getProblem());
}

// One tab-separated line per entry; only the source path goes through CliText::printable.
void printEntry(std::ostream& out, const file::EntrySummary& entry)
{
    out << "entry\t" << entry.id << "\t" << entry.time << "\t" << entry.kind << "\t"
        << CliText::printable(entry.source) << "\t" << entry.programs << "\t" << entry.scope << "\n";
}

int listEntries(const juce::StringArray& args, std::ostream& out, std::ostream& err, CliHistory& history)
{
    // Stays 0 when no --limit is given and is passed to entries as such.
    std::int64_t limit = 0;
    // Only the exact form '--limit N' is accepted; since runHistory sends every unmatched first
    // word here, any other word is reported as an unknown history command.
    if (args.size() == 2 && args[0] == "--limit")
    {
        const auto number = positiveNumber(args[1]);
        if (!number)
            return usageProblem(err, "--limit needs a positive number");
        limit = *number;
    }
    else if (!args.isEmpty())
        return usageProblem(err, "unknown history command '" + args[0] + "'");
    auto* opened = openHistory(history, err);
    if (opened == nullptr)
        return status::failure;
    auto& database = *opened;
    // The cap keeps the value within int: a limit of 2000000000 is passed as 1073741824.
    const auto entries = database.entries(static_cast<int>(juce::jmin<std::int64_t>(limit, 1 << 30)));
    // readFailed tells a database error apart from an empty history, since entries returns a list
    // either way.
    if (database.readFailed())
        return readFailure(database, err);
    for (const auto& entry : entries)
        printEntry(out, entry);
    return status::success;
}

// count includes the subcommand word, so 2 means 'show ID' and 3 means 'export ID OUT'. args[0] is
// present because runHistory calls this only for a named subcommand. On a bad ID the usage message
// is printed and the empty optional from positiveNumber is returned.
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

int showEntry(const juce::StringArray& args, std::ostream& out, std::ostream& err, CliHistory& history)
{
    const auto id = entryArgument(args, 2, err);
    if (!id)
        return status::usage;
    auto* opened = openHistory(history, err);
    if (opened == nullptr)
        return status::failure;
    auto& database = *opened;
    const auto summary = database.entry(*id);
    // entryRecords is asked only when the summary read succeeded, so a single readFailed check
    // covers both reads and an error is never reported as a missing ID.
    const auto state = database.readFailed() ? nullptr : database.entryRecords(*id);
    if (database.readFailed())
        return readFailure(database, err);
    // A missing summary or a missing record set both count as no such entry.
    if (!summary || state == nullptr)
        return failure(err, "no history entry " + juce::String(*id));
    printEntry(out, *summary);
    // Only slots whose known flag is set are printed, numbered from 1, in the order programs,
    // favorites, scales, octaves.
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

int exportEntry(const juce::StringArray& arguments, std::ostream&, std::ostream& err, CliHistory& history)
{
    // Works on a copy so the flag can be removed wherever it stands, leaving 'export ID OUT'.
    auto args = arguments;
    const auto placeholdersAllowed = args.contains(allowPlaceholders);
    args.removeString(allowPlaceholders);
    const auto id = entryArgument(args, 3, err);
    if (!id)
        return status::usage;
    auto* opened = openHistory(history, err);
    if (opened == nullptr)
        return status::failure;
    auto& database = *opened;
    // stateAt builds the library as of the entry, together with which records it knows.
    const auto state = database.stateAt(*id);
    if (database.readFailed())
        return readFailure(database, err);
    if (state == nullptr)
        return failure(err, "no history entry " + juce::String(*id));
    // Slots the history does not know would be initial records that no synthesizer or file held.
    if (!state->isWhole() && !placeholdersAllowed)
        return failure(err, "entry " + juce::String(*id) + " does not build on a whole library of " +
                                CliText::printable(state->source) +
                                "; not known as of it: " + state->describeUnknown() + ". " +
                                allowPlaceholders + " exports these as initial records");
    // The third word once the flag is removed.
    const auto destination = argumentFile(args[2]);
    const auto result = file::LibraryFileWriter(&state->library).write(destination);
    // The warning comes only after a successful write of a partial state and gives the unknown
    // count out of HistoryState::numRecords.
    if (result == base::WriteErrorNoError && !state->isWhole())
        err << "selvarine-cli: warning: " << state->countUnknown() << " of " << file::HistoryState::numRecords
            << " records in " << CliText::printable(destination.getFullPathName())
            << " are placeholders (initial records): " << state->describeUnknown() << "\n";
    // A failed write records nothing; on success the save entry is recorded before finishWrite
    // reports.
    if (result == base::WriteErrorNoError)
        history.record(
            [&]
            {
                // Built from the exported library; the immediately invoked lambda lets the entry
                // be adjusted before record takes it.
                auto entry = file::HistoryEntry::ofLibrary(file::EntryKind::save, state->library);
                // The source becomes the written file's full path, so the save entry names the
                // destination.
                entry.source = destination.getFullPathName();
                return entry;
            }(),
            err);
    // finishWrite gets the write result in both cases and decides the status.
    return finishWrite(err, destination, result);
}

// args[0] is 'add'. Files are recorded one at a time: a read error is printed and remembered while
// the loop goes on, but a failed database add stops the command at once.
int addFiles(const juce::StringArray& args, std::ostream& out, std::ostream& err, CliHistory& history)
{
    if (args.size() < 2)
        return usageProblem(err, "history add takes one or more files");
    auto* opened = openHistory(history, err);
    if (opened == nullptr)
        return status::failure;
    auto& database = *opened;
    auto result = status::success;
    for (int i = 1; i < args.size(); ++i)
    {
        const auto file = argumentFile(args[i]);
        file::HistoryEntry entry;
        if (const auto code = file::HistoryFileEntry::read(file, file::EntryKind::add, entry);
            code != file::ReadErrorNoError)
        {
            result = readError(err, file, code);
            continue;
        }
        // Taken before add so warnMovedAside gets both the earlier value and the database as it is
        // after this add.
        const auto movedBefore = database.getMovedAside();
        const auto id = database.add(entry);
        CliHistory::warnMovedAside(database, movedBefore, err);
        // An ID of 0 means the entry was not recorded.
        if (id == 0)
            return failure(err, "cannot record " + CliText::printable(file.getFullPathName()) + ": " +
                                    database.getProblem());
        // One line per file recorded, giving its new entry ID.
        out << "entry\t" << id << "\t" << CliText::printable(file.getFullPathName()) << "\n";
    }
    return result;
}

int pruneEntries(const juce::StringArray& args, std::ostream& out, std::ostream& err, CliHistory& history)
{
    // Only 'prune --keep N' is accepted; a missing, zero or non-numeric N gets the usage message.
    const auto keep = args.size() == 3 && args[1] == "--keep" ? positiveNumber(args[2]) : std::nullopt;
    if (!keep)
        return usageProblem(err, "history prune needs --keep N, N at least 1");
    auto* opened = openHistory(history, err);
    if (opened == nullptr)
        return status::failure;
    auto& database = *opened;
    // An empty result from prune means failure, whose reason getProblem gives.
    const auto pruned = database.prune(static_cast<int>(juce::jmin<std::int64_t>(*keep, 1 << 30)));
    if (!pruned)
        return failure(err, database.getProblem());
    out << "removed\t" << pruned->removed << "\n";
    // The note on entries kept goes to standard error so standard output holds only the removed
    // line.
    if (pruned->keptForState > 0)
        err << "selvarine-cli: kept " << pruned->keptForState
            << " older entries that newer ones build on (the last whole entry of their source before them, "
               "and those after it)\n";
    return status::success;
}

// args is 'backup OUT'; the database itself writes the copy.
int backupHistory(const juce::StringArray& args, std::ostream&, std::ostream& err, CliHistory& history)
{
    if (args.size() != 2)
        return usageProblem(err, "history backup takes one file");
    auto* opened = openHistory(history, err);
    if (opened == nullptr)
        return status::failure;
    auto& database = *opened;
    if (!database.backupTo(argumentFile(args[1])))
        return failure(err, database.getProblem());
    return status::success;
}

// No arguments or an unrecognised first word go to listEntries, which accepts only --limit and
// rejects anything else.
int runHistory(const juce::StringArray& args, std::ostream& out, std::ostream& err, CliHistory& history)
{
    const auto sub = args.isEmpty() ? juce::String() : args[0];
    if (sub == "show")
        return showEntry(args, out, err, history);
    if (sub == "export")
        return exportEntry(args, out, err, history);
    if (sub == "add")
        return addFiles(args, out, err, history);
    if (sub == "prune")
        return pruneEntries(args, out, err, history);
    if (sub == "backup")
        return backupHistory(args, out, err, history);
    return listEntries(args, out, err, history);
}

// --limit may stand anywhere, and the single other argument is the text, so 'find bass --limit 5'
// and 'find --limit 5 bass' match the same; a word starting with -- other than --limit counts as
// text.
int runFind(const juce::StringArray& args, std::ostream& out, std::ostream& err, CliHistory& history)
{
    std::optional<juce::String> text;
    std::int64_t limit = defaultFindLimit;
    for (int i = 0; i < args.size(); ++i)
    {
        if (args[i] == "--limit")
        {
            const auto number = i + 1 < args.size() ? positiveNumber(args[++i]) : std::nullopt;
            if (!number)
                return usageProblem(err, "--limit needs a positive number");
            limit = *number;
        }
        else if (text)
            return usageProblem(err, "find takes one text");
        else
            text = args[i];
    }
    // An empty text is refused like a missing one.
    if (!text || text->isEmpty())
        return usageProblem(err, "find takes one text");
    // The length is compared in characters against the database's own maximum.
    if (text->length() > HistoryDatabase::maxSearchLength)
        return usageProblem(err, "the text to find is too long (at most " +
                                     juce::String(HistoryDatabase::maxSearchLength) + " characters)");
    auto* opened = openHistory(history, err);
    if (opened == nullptr)
        return status::failure;
    auto& database = *opened;
    const auto shown = static_cast<int>(juce::jmin<std::int64_t>(limit, 1 << 30));
    // One more than shown tells whether the list was cut.
    auto hits = database.find(*text, shown + 1);
    if (database.readFailed())
        return readFailure(database, err);
    // With the default 100, 101 hits are asked for; if 101 come back, more is true and the list is
    // cut back to 100.
    const auto more = hits.size() > static_cast<size_t>(shown);
    hits.resize(juce::jmin(hits.size(), static_cast<size_t>(shown)));
    for (const auto& hit : hits)
        out << "program\t" << hit.entry << "\t" << hit.slot + 1 << "\t" << CliText::printable(hit.name)
            << "\n";
    if (more)
        err << "selvarine-cli: more programs match; the first " << shown
            << " are listed (--limit N lists more)\n";
    return status::success;
}

} // namespace

// Both callbacks capture the history by reference, so it must outlive the returned commands.
std::vector<CliCommand> historyCliCommands(CliHistory& history)
{
    return {
        {"history",
         "history [--limit N] | show ID | export ID OUT.slvrlib [--allow-placeholders] | add FILE... | "
         "prune --keep N | backup OUT",
         "The history keeps every program and tuning received from or written to the selvarine, and\n"
         "every library, program or preset file opened or saved, in\n"
         "$XDG_DATA_HOME/selvarine-librarian/history.sqlite3 (~/.local/share/... by default).\n"
         "  history [--limit N]          one line per entry, newest first:\n"
         "                               entry<TAB>ID<TAB>TIME<TAB>KIND<TAB>SOURCE<TAB>PROGRAMS<TAB>SCOPE\n"
         "                               (KIND receive, write, open, save or add; TIME in UTC; SCOPE\n"
         "                               library, programs, changes, scale, octave, program or preset)\n"
         "  history show ID              the entry line, then the entry's records as info prints them\n"
         "  history export ID OUT.slvrlib  the synthesizer's (or file's) whole state as of the entry;\n"
         "                               refused when the history does not know every record then (it\n"
         "                               names those), unless --allow-placeholders fills them with\n"
         "                               initial records and says how many\n"
         "  history add FILE...          records library, program and preset files as entries of kind add\n"
         "  history prune --keep N       keeps the N newest entries of every source and the older\n"
         "                               ones they build on, drops what no entry uses and prints\n"
         "                               removed<TAB>COUNT\n"
         "  history backup OUT           a consistent copy of the history, also while the program runs;\n"
         "                               OUT is a new or replaced file, never the history itself\n"
         "Errors of the history's database fail the command (status 1) with SQLite's reason.",
         [&history](const juce::StringArray& args, std::ostream& out, std::ostream& err)
         { return runHistory(args, out, err, history); }},
        {"find", "find TEXT [--limit N]",
         "Prints one line per distinct program in the history whose name contains TEXT (case-insensitive),\n"
         "newest sighting first: program<TAB>ENTRY_ID<TAB>SLOT<TAB>NAME (SLOT 1-200). At most N lines\n"
         "(100 unless --limit is given); when more programs match, a line on standard error says so.\n"
         "TEXT is at most 1000 characters.",
         [&history](const juce::StringArray& args, std::ostream& out, std::ostream& err)
         { return runFind(args, out, err, history); }},
    };
}

} // namespace cli
