/*
 * Implements the commands that talk to the synthesizer: receiving the library or chosen programs
 * into a file, writing a library or chosen programs to it, and comparing a library file with it.
 * Each command parses its arguments, opens the ports by scan or by name, runs a communication
 * process on a thread through a ConsoleCommunicationRunner and records the outcome in the history.
 * A write asks first unless --yes is given and, by default, first receives what it overwrites into
 * the history. Comparisons use a state taken from the history or received fresh.
 */
#include "base/StringTable.h"
#include "cli/CliHistory.h"
#include "cli/CliLibraryArguments.h"
#include "cli/CliText.h"
#include "cli/CommandLineTool.h"
#include "cli/ConsoleCommunicationRunner.h"
#include "data/LibraryData.h"
#include "file/FileErrorCodes.h"
#include "file/history/LibraryChanges.h"
#include "midi/communication/DeviceHistory.h"
#include "midi/device/MidiDeviceManager.h"
#include "midi/process/ReceiveLibraryProcess.h"
#include "midi/process/ReceiveSelectedProgramProcess.h"
#include "midi/process/WriteChangesProcess.h"
#include "midi/process/WriteLibraryProcess.h"
#include "midi/process/WriteSelectedProgramProcess.h"

#include <iostream>
#include <optional>
#include <unistd.h>

namespace cli
{

namespace
{

constexpr int scanWaitMilliseconds = 10000;

// The command line of a device command: positional arguments and the options,
// which may stand anywhere.
struct DeviceArguments
{
    // Every argument that does not start with "--" and is not taken as a port name, kept in order.
    juce::StringArray positional;
    juce::String midiIn;
    juce::String midiOut;
    bool confirmed = false;
    // On unless --no-backup is given: a write first keeps what it overwrites in the history.
    bool backUp = true;
    bool changes = false;
    bool verify = false;
    // Set by --known: diff takes the synthesizer's state from the history rather than receiving
    // it.
    bool fromHistory = false;
};

std::optional<DeviceArguments> parseArguments(const juce::StringArray& arguments, std::ostream& err)
{
    DeviceArguments parsed;
    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];
        // The next argument is always taken as the name, even one starting with "--". A repeated
        // option keeps the last name.
        if (argument == "--in" || argument == "--out")
        {
            if (i + 1 >= arguments.size())
            {
                usageProblem(err, argument + " needs a port name");
                return std::nullopt;
            }
            (argument == "--in" ? parsed.midiIn : parsed.midiOut) = arguments[++i];
        }
        else if (argument == "--yes")
            parsed.confirmed = true;
        else if (argument == "--no-backup")
            parsed.backUp = false;
        else if (argument == "--changes")
            parsed.changes = true;
        else if (argument == "--verify")
            parsed.verify = true;
        else if (argument == "--known")
            parsed.fromHistory = true;
        else if (argument.startsWith("--"))
        {
            usageProblem(err, "unknown option " + argument);
            return std::nullopt;
        }
        else
            parsed.positional.add(argument);
    }
    // Naming one port alone is refused: a manual setup needs both, and naming neither means a
    // scan.
    if (parsed.midiIn.isEmpty() != parsed.midiOut.isEmpty())
    {
        usageProblem(err, "--in and --out go together");
        return std::nullopt;
    }
    return parsed;
}

// Finds and opens the synthesizer's ports the way the program does: by a scan,
// or by the names given.
bool openPorts(const DeviceArguments& arguments, std::ostream& err)
{
    auto* manager = midi::MidiDeviceManager::getInstance();
    // Only an unset family code, below zero, is replaced.
    if (manager->getFamilyCode() < 0)
        manager->setFamilyCode(midi::MidiDeviceManager::selvarineFamilyCode);
    const auto manual = arguments.midiIn.isNotEmpty();
    manager->setAutoScan(!manual);
    if (manual)
    {
        manager->setMidiInPortName(arguments.midiIn);
        manager->setMidiOutPortName(arguments.midiOut);
    }
    else
    {
        manager->startScan();
        // Scans for up to ten seconds, running the message loop in 20 ms steps. After a timeout
        // the open is still tried.
        const auto end = juce::Time::getMillisecondCounter() + scanWaitMilliseconds;
        while (!manager->isScanDone() && juce::Time::getMillisecondCounter() < end)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    }
    if (manager->openPorts())
        return true;
    midiError(err, midi::resultFailedToOpenDialog,
              base::StringTable::text(midi::messageKeyForCode(midi::resultFailedToOpenDialog)),
              manager->describeOpenFailure());
    return false;
}

// Runs the process on a communication thread without a dialog.
int runProcess(const DeviceArguments& arguments, midi::MidiCommunicationProcess& process, std::ostream& out,
               std::ostream& err)
{
    // Returns 0 on success and 1 otherwise, so a caller can test the result as a condition: any
    // nonzero value is a failure that has already been printed.
    if (!openPorts(arguments, err))
        return status::failure;
    // The runner installs itself while it lives and keeps the result of the run, which names the
    // failure.
    ConsoleCommunicationRunner runner(out);
    if (midi::runCommunicationProcess(process.getTitle(), process) == 0)
        return status::success;
    return midiError(err, runner.getLastResult(), process.getMessageText(), process.getDetailText());
}

bool record(file::HistoryEntry entry, const midi::DeviceCommunicationProcess& process, std::ostream& err)
{
    // The entry is described from the process before it is recorded. The return value tells
    // whether the history took it.
    midi::DeviceHistory::describe(entry, process);
    return CliHistory::record(std::move(entry), err);
}

using file::EntryKind;
using file::HistoryEntry;

bool confirmWrite(const DeviceArguments& arguments, std::ostream& out, std::ostream& err,
                  const juce::String& whatIsWritten = {})
{
    // What the write will change is printed before any refusal, so the user sees it either way.
    if (whatIsWritten.isNotEmpty())
        out << CliText::printable(whatIsWritten) << "\n";
    if (arguments.confirmed)
        return true;
    // Without --yes a prompt needs a terminal. Otherwise the write is refused rather than waiting
    // on piped input.
    if (::isatty(STDIN_FILENO) != 1)
    {
        failure(err, "not writing to the selvarine without --yes (standard input is not a terminal)");
        return false;
    }
    out << base::StringTable::text("WriteWarningDialogLine1") << " "
        << base::StringTable::text("WriteWarningDialogLine2") << " [y/N] " << std::flush;
    std::string answer;
    std::getline(std::cin, answer);
    // Only "y" or "yes" accepts, in any case and trimmed. Anything else refuses, end of input
    // included.
    const auto accepted = juce::String(answer).trim().toLowerCase();
    if (accepted == "y" || accepted == "yes")
        return true;
    failure(err, "nothing written");
    return false;
}

// makeCommand appends this to each device command's usage line.
const juce::String portOptions = " [--in NAME --out NAME] [--virtual-synth]";

int receiveCommand(const juce::String& usageLine, const juce::StringArray& args, std::ostream& out,
                   std::ostream& err)
{
    const auto arguments = parseArguments(args, err);
    // Exactly one positional argument, the output file, is required. Any parse problem has already
    // been printed.
    if (!arguments || arguments->positional.size() != 1)
        return cli::usageLine(err, usageLine);
    auto library = std::make_unique<data::LibraryData>();
    midi::ReceiveLibraryProcess process(*library);
    // The file is written only after the whole receive succeeded, so a failed run leaves an
    // existing file as it was.
    if (const auto result = runProcess(*arguments, process, out, err))
        return result;
    record(HistoryEntry::ofLibrary(EntryKind::receive, *library), process, err);
    return writeLibraryFile(argumentFile(arguments->positional[0]), *library, err);
}

// The synthesizer's state as the history knows it, or as received now when the
// history knows nothing of it or `receiveFirst` asks; null on failure (status set).
std::unique_ptr<file::HistoryState> synthesizerState(const DeviceArguments& arguments, bool receiveFirst,
                                                     std::ostream& out, std::ostream& err, int& result)
{
    // The ports are opened even when the history will supply the state, so a port failure stops
    // the command either way.
    if (!openPorts(arguments, err))
    {
        result = status::failure;
        return nullptr;
    }
    // The history answers only when no receive is asked for and it holds a state for the current
    // source. Otherwise the whole memory is received.
    if (!receiveFirst)
        if (auto known = CliHistory::knownState(midi::DeviceHistory::currentSource(), err))
            return known;
    auto state = std::make_unique<file::HistoryState>();
    midi::ReceiveLibraryProcess process(state->library);
    // A failed receive leaves result set to its failure status and returns null.
    if ((result = runProcess(arguments, process, out, err)) != status::success)
        return nullptr;
    record(HistoryEntry::ofLibrary(EntryKind::receive, state->library), process, err);
    // A full receive covers every program, scale and octave and the favorites, so all are marked
    // known.
    state->programKnown.fill(true);
    state->scaleKnown.fill(true);
    state->octaveKnown.fill(true);
    state->favoritesKnown = true;
    return state;
}

// Records what a write that ended with `result` reached, which a write cut short also prints.
int recordPartialWrite(const file::LibraryChanges& written, const data::LibraryData& library,
                       const midi::DeviceCommunicationProcess& process, int result, std::ostream& err)
{
    // A write that reached anything is recorded, whatever the result. The result is returned
    // unchanged for the caller to exit with.
    if (!written.empty())
        record(written.entry(EntryKind::write, library), process, err);
    if (result != status::success)
        err << "written before the failure: "
            << (written.empty() ? juce::String("nothing")
                                : CliText::printable(written.describe(library), ", "))
            << "\n";
    return result;
}

int writeChanges(const DeviceArguments& arguments, const data::LibraryData& library, std::ostream& out,
                 std::ostream& err)
{
    int result = status::success;
    // --verify forces a receive; otherwise the history's known state is used when there is one.
    const auto known = synthesizerState(arguments, arguments.verify, out, err, result);
    if (known == nullptr)
        return result;
    // Only the records that differ between the known state and the file are written.
    const auto changes = file::LibraryChanges::between(*known, library);
    if (changes.empty())
    {
        out << base::StringTable::text("WriteChangesNothing") << "\n";
        return status::success;
    }
    // What the write overwrites goes into the history first, received in the same run: a
    // history that cannot take it stops the write before anything is sent.
    if (arguments.backUp && !CliHistory::canRecord(err))
        return failure(err,
                       "nothing written: what the write would overwrite could not be kept in the history "
                       "(--no-backup writes anyway)");
    // Confirmation comes after the history check, so the user is not asked about a write that
    // would be refused. The summary of changes is printed with the question.
    if (!confirmWrite(arguments, out, err, changes.summary(library)))
        return status::failure;
    // The buffer exists only when backups are on; otherwise null is passed.
    auto backup = arguments.backUp ? std::make_unique<data::LibraryData>() : nullptr;
    midi::WriteChangesProcess process(library, changes, backup.get());
    result = runProcess(arguments, process, out, err);
    if (process.isBackedUp())
    {
        auto overwritten = changes;
        // The backup entry covers the overwritten programs, scales and octaves; favorites are left
        // out of it.
        overwritten.favorites = false;
        record(overwritten.entry(EntryKind::receive, *backup), process, err);
    }
    return recordPartialWrite(process.getWritten(), library, process, result, err);
}

// The one library file the command line names, read; null with the exit status set when the
// line is wrong or the file cannot be read.
std::unique_ptr<data::LibraryData> libraryArgument(const std::optional<DeviceArguments>& arguments,
                                                   const juce::String& usageLine, std::ostream& err,
                                                   int& result)
{
    // A wrong argument count prints the usage line. A parse problem has already been printed by
    // parseArguments.
    if (!arguments || arguments->positional.size() != 1)
    {
        result = cli::usageLine(err, usageLine);
        return nullptr;
    }
    auto library = std::make_unique<data::LibraryData>();
    if (readLibraryFile(argumentFile(arguments->positional[0]), *library, err))
        return library;
    result = status::failure;
    return nullptr;
}

int writeCommand(const juce::String& usageLine, const juce::StringArray& args, std::ostream& out,
                 std::ostream& err)
{
    const auto arguments = parseArguments(args, err);
    int exitStatus = status::success;
    const auto library = libraryArgument(arguments, usageLine, err, exitStatus);
    if (library == nullptr)
        return exitStatus;
    // --changes takes its own path, with its own confirmation and backup.
    if (arguments->changes)
        return writeChanges(*arguments, *library, out, err);
    // Confirmation comes before the backup receive, so a refusal sends nothing and records
    // nothing.
    if (!confirmWrite(*arguments, out, err))
        return status::failure;
    if (arguments->backUp)
    {
        // What the write overwrites goes into the history first.
        auto memory = std::make_unique<data::LibraryData>();
        midi::ReceiveLibraryProcess backup(*memory);
        if (const auto result = runProcess(*arguments, backup, out, err))
            return result;
        // If the history cannot take the backup, the write is abandoned even though the receive
        // succeeded.
        if (!record(HistoryEntry::ofLibrary(EntryKind::receive, *memory), backup, err))
            return failure(err, "nothing written: the selvarine's memory could not be kept in the history "
                                "(--no-backup writes anyway)");
    }
    midi::WriteLibraryProcess process(*library);
    // On failure the part already written is recorded and listed. On success the whole library is
    // recorded as written.
    if (const auto result = runProcess(*arguments, process, out, err))
        return recordPartialWrite(process.getWritten(), *library, process, result, err);
    record(HistoryEntry::ofLibrary(EntryKind::write, *library), process, err);
    return status::success;
}

int receiveProgramsCommand(const juce::String& usageLine, const juce::StringArray& args, std::ostream& out,
                           std::ostream& err)
{
    const auto arguments = parseArguments(args, err);
    // Two positional arguments: the program list, then the output file.
    if (!arguments || arguments->positional.size() != 2)
        return cli::usageLine(err, usageLine);
    const auto numbers = parseProgramList(arguments->positional[0], err);
    if (!numbers)
        return cli::usageLine(err, usageLine);
    // Received programs go into the slots of an existing library file, so its other programs stay.
    const auto file = argumentFile(arguments->positional[1]);
    auto library = std::make_unique<data::LibraryData>();
    // A missing file starts from a fresh library. An existing file that cannot be read stops the
    // command before anything is received.
    if (file.existsAsFile() && !readLibraryFile(file, *library, err))
        return status::failure;
    auto received = std::make_unique<data::LibraryData>();
    // Programs are received into a separate library, and only the listed slots are copied into the
    // file's library afterwards.
    midi::ReceiveSelectedProgramProcess process(*numbers, *received);
    if (const auto result = runProcess(*arguments, process, out, err))
        return result;
    record(HistoryEntry::ofPrograms(EntryKind::receive, *received, *numbers), process, err);
    for (const auto n : *numbers)
        library->getProgram(n) = received->getProgram(n);
    return writeLibraryFile(file, *library, err);
}

int writeProgramsCommand(const juce::String& usageLine, const juce::StringArray& args, std::ostream& out,
                         std::ostream& err)
{
    const auto arguments = parseArguments(args, err);
    if (!arguments || arguments->positional.size() != 2)
        return cli::usageLine(err, usageLine);
    // Here the file comes first and the list second, the reverse of receive-programs.
    const auto numbers = parseProgramList(arguments->positional[1], err);
    if (!numbers)
        return cli::usageLine(err, usageLine);
    auto library = std::make_unique<data::LibraryData>();
    // A file that cannot be read stops the command before the question is asked.
    if (!readLibraryFile(argumentFile(arguments->positional[0]), *library, err) ||
        !confirmWrite(*arguments, out, err))
        return status::failure;
    midi::WriteSelectedProgramProcess process(*numbers, *library);
    // No backup receive comes before this write, and on failure nothing of it is recorded.
    if (const auto result = runProcess(*arguments, process, out, err))
        return result;
    record(HistoryEntry::ofPrograms(EntryKind::write, *library, *numbers), process, err);
    return status::success;
}

// One line per record in which the library and the synthesizer differ.
int diffCommand(const juce::String& usageLine, const juce::StringArray& args, std::ostream& out,
                std::ostream& err)
{
    const auto arguments = parseArguments(args, err);
    int result = status::success;
    const auto library = libraryArgument(arguments, usageLine, err, result);
    if (library == nullptr)
        return result;
    // Progress goes to the error stream, so the differences alone reach the output.
    const auto state = synthesizerState(*arguments, !arguments->fromHistory, err, err, result);
    if (state == nullptr)
        return result;
    const auto changes = file::LibraryChanges::between(*state, *library);
    // Trailing spaces of the stored name are trimmed before escaping.
    const auto name = [](const data::ProgramData& program)
    { return CliText::printable(program.getProgramName().trimEnd()); };
    // Each slot's value from getFavorite with 0, made one-based and joined by spaces.
    const auto favorites = [](const data::FavoriteData& data)
    {
        juce::StringArray numbers;
        for (int slot = 0; slot < data::FavoriteData::numSlots; ++slot)
            numbers.add(juce::String(data.getFavorite(0, slot) + 1));
        return numbers.joinIntoString(" ");
    };
    // Numbers are printed one-based, so zero-based program 0 becomes "program", tab, "1". A
    // program whose synthesizer side is not known shows '?' in the last column.
    for (const auto n : changes.programs)
        out << "program\t" << n + 1 << "\t" << name(library->getProgram(n)) << "\t"
            << (state->programKnown[static_cast<size_t>(n)] ? name(state->library.getProgram(n)) : "?")
            << "\n";
    for (const auto i : changes.scales)
        out << "scale\t" << i + 1 << "\n";
    for (const auto i : changes.octaves)
        out << "octave\t" << i + 1 << "\n";
    if (changes.favorites)
        out << "favorites\t" << favorites(library->getFavoriteData()) << "\t"
            << (state->favoritesKnown ? favorites(state->library.getFavoriteData()) : "?") << "\n";
    // Exit status 3 whenever any line was printed, and 0 when the two agree.
    return changes.empty() ? status::success : status::differs;
}

CliCommand makeCommand(const char* name, const juce::String& arguments, const char* help,
                       int (*run)(const juce::String&, const juce::StringArray&, std::ostream&,
                                  std::ostream&))
{
    // For example "diff" gives "diff IN.slvrlib [--known] [--in NAME --out NAME]
    // [--virtual-synth]". The lambda keeps this line so that usage errors print it.
    const auto usageLine = juce::String(name) + " " + arguments + portOptions;
    return {name, usageLine, help,
            [usageLine, run](const juce::StringArray& args, std::ostream& out, std::ostream& err)
            { return run(usageLine, args, out, err); }};
}

} // namespace

std::vector<CliCommand> deviceCliCommands()
{
    // The overview lists these commands in this order.
    return {
        makeCommand(
            "receive", "OUT.slvrlib",
            "Receives the whole library (200 programs, favorites, 6 scales, 6 octaves) from the\n"
            "selvarine and writes it as a library file. OUT is written only when everything arrived.\n"
            "The ports are found by a scan unless --in and --out name them.",
            receiveCommand),
        makeCommand(
            "write", "IN.slvrlib [--yes] [--no-backup] [--changes [--verify]]",
            "Writes a library file to the selvarine: its programs, favorites and tunings replace the\n"
            "synthesizer's. Asks first unless --yes is given; refuses without --yes when standard\n"
            "input is not a terminal. First receives the synthesizer's memory into the history, so\n"
            "what the write overwrites can be restored (history export); --no-backup skips that.\n"
            "--changes writes only the records that differ from the synthesizer's known state in the\n"
            "history, receiving its memory first when the history knows nothing of it; --verify\n"
            "receives first in any case (the synthesizer may have been edited on its panel).",
            writeCommand),
        makeCommand(
            "diff", "IN.slvrlib [--known]",
            "Receives the selvarine's memory and prints one line per record that differs from the\n"
            "library file: program<TAB>N<TAB>LIBRARY NAME<TAB>SYNTHESIZER NAME, scale<TAB>N,\n"
            "octave<TAB>N, favorites<TAB>LIBRARY<TAB>SYNTHESIZER (program numbers 1-200; '?' where\n"
            "the synthesizer's side is not known). --known uses the synthesizer's known state in the\n"
            "history instead, receiving only when it holds none. Exit status 3 when anything differs.",
            diffCommand),
        makeCommand("receive-programs", "LIST OUT.slvrlib",
                    "Receives the listed programs (numbers 1-200, like 1,5,10-12) into their slots of OUT.\n"
                    "An existing OUT keeps its other programs; a new one starts from a fresh library.",
                    receiveProgramsCommand),
        makeCommand("write-programs", "IN.slvrlib LIST [--yes]",
                    "Writes the listed programs (numbers 1-200, like 1,5,10-12) of a library file to the\n"
                    "selvarine, in list order. Asks first unless --yes is given.",
                    writeProgramsCommand),
    };
}

} // namespace cli
