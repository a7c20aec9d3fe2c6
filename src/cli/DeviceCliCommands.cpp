#include "base/StringTable.h"
#include "cli/CliHistory.h"
#include "cli/CliLibraryArguments.h"
#include "cli/CliSessionHistory.h"
#include "cli/CliText.h"
#include "cli/CommandLineTool.h"
#include "cli/ConsoleSessionFrontEnd.h"
#include "data/LibraryData.h"
#include "midi/communication/SynthesizerSession.h"

#include <optional>

namespace cli
{

namespace
{

// The command line of a device command: positional arguments and the options,
// which may stand anywhere.
struct DeviceArguments
{
    juce::StringArray positional;
    juce::String midiIn;
    juce::String midiOut;
    bool confirmed = false;
    bool backUp = true;
    bool changes = false;
    bool verify = false;
    bool fromHistory = false;
};

std::optional<DeviceArguments> parseArguments(const juce::StringArray& arguments, std::ostream& err)
{
    DeviceArguments parsed;
    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];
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
    if (parsed.midiIn.isEmpty() != parsed.midiOut.isEmpty())
    {
        usageProblem(err, "--in and --out go together");
        return std::nullopt;
    }
    return parsed;
}

const juce::String portOptions = " [--in NAME --out NAME] [--virtual-synth]";

// The tool's synthesizer session for one command: its front end, its history and the session.
struct ConsoleSession
{
    ConsoleSession(const DeviceArguments& arguments, CliHistory& cliHistory, std::ostream& out,
                   std::ostream& err)
        : frontEnd(out, err, arguments.midiIn, arguments.midiOut, arguments.confirmed),
          history(cliHistory, err)
    {
    }

    ConsoleSessionFrontEnd frontEnd;
    CliSessionHistory history;
    midi::SynthesizerSession session{frontEnd, history};
};

int receiveCommand(const juce::String& usageLine, const juce::StringArray& args, std::ostream& out,
                   std::ostream& err, CliHistory& history)
{
    const auto arguments = parseArguments(args, err);
    if (!arguments || arguments->positional.size() != 1)
        return cli::usageLine(err, usageLine);
    auto library = std::make_unique<data::LibraryData>();
    ConsoleSession console(*arguments, history, out, err);
    if (!console.session.receiveLibrary(*library))
        return status::failure;
    return writeLibraryFile(argumentFile(arguments->positional[0]), *library, history, err);
}

// The exit status of a write, saying which slots a write cut short reached.
int writeStatus(midi::SynthesizerSession::Outcome outcome, const midi::SynthesizerSession& session,
                const data::LibraryData& library, std::ostream& err)
{
    using Outcome = midi::SynthesizerSession::Outcome;
    if (outcome == Outcome::done || outcome == Outcome::nothingToWrite)
        return status::success;
    if (outcome == Outcome::failed)
        err << "written before the failure: "
            << (session.getWritten().empty()
                    ? juce::String("nothing")
                    : CliText::printable(session.getWritten().describe(library), ", "))
            << "\n";
    return status::failure;
}

// The one library file the command line names, read; null with the exit status set when the
// line is wrong or the file cannot be read.
std::unique_ptr<data::LibraryData> libraryArgument(const std::optional<DeviceArguments>& arguments,
                                                   const juce::String& usageLine, CliHistory& history,
                                                   std::ostream& err, int& result)
{
    if (!arguments || arguments->positional.size() != 1)
    {
        result = cli::usageLine(err, usageLine);
        return nullptr;
    }
    auto library = std::make_unique<data::LibraryData>();
    if (readLibraryFile(argumentFile(arguments->positional[0]), *library, history, err))
        return library;
    result = status::failure;
    return nullptr;
}

int writeCommand(const juce::String& usageLine, const juce::StringArray& args, std::ostream& out,
                 std::ostream& err, CliHistory& history)
{
    const auto arguments = parseArguments(args, err);
    int exitStatus = status::success;
    const auto library = libraryArgument(arguments, usageLine, history, err, exitStatus);
    if (library == nullptr)
        return exitStatus;
    ConsoleSession console(*arguments, history, out, err);
    const auto outcome = arguments->changes
                             ? console.session.writeChanges(*library, arguments->verify, arguments->backUp)
                             : console.session.writeLibrary(*library, arguments->backUp);
    return writeStatus(outcome, console.session, *library, err);
}

int receiveProgramsCommand(const juce::String& usageLine, const juce::StringArray& args, std::ostream& out,
                           std::ostream& err, CliHistory& history)
{
    const auto arguments = parseArguments(args, err);
    if (!arguments || arguments->positional.size() != 2)
        return cli::usageLine(err, usageLine);
    const auto numbers = parseProgramList(arguments->positional[0], err);
    if (!numbers)
        return cli::usageLine(err, usageLine);
    // Received programs go into the slots of an existing library file, so its other programs stay.
    const auto file = argumentFile(arguments->positional[1]);
    auto library = std::make_unique<data::LibraryData>();
    if (file.existsAsFile() && !readLibraryFile(file, *library, history, err))
        return status::failure;
    auto received = std::make_unique<data::LibraryData>();
    ConsoleSession console(*arguments, history, out, err);
    if (!console.session.receivePrograms(*numbers, *received))
        return status::failure;
    for (const auto n : *numbers)
        library->getProgram(n) = received->getProgram(n);
    return writeLibraryFile(file, *library, history, err);
}

int writeProgramsCommand(const juce::String& usageLine, const juce::StringArray& args, std::ostream& out,
                         std::ostream& err, CliHistory& history)
{
    const auto arguments = parseArguments(args, err);
    if (!arguments || arguments->positional.size() != 2)
        return cli::usageLine(err, usageLine);
    const auto numbers = parseProgramList(arguments->positional[1], err);
    if (!numbers)
        return cli::usageLine(err, usageLine);
    auto library = std::make_unique<data::LibraryData>();
    if (!readLibraryFile(argumentFile(arguments->positional[0]), *library, history, err))
        return status::failure;
    ConsoleSession console(*arguments, history, out, err);
    return writeStatus(console.session.writePrograms(*numbers, *library), console.session, *library, err);
}

// One line per record in which the library and the synthesizer differ.
int diffCommand(const juce::String& usageLine, const juce::StringArray& args, std::ostream& out,
                std::ostream& err, CliHistory& history)
{
    const auto arguments = parseArguments(args, err);
    int result = status::success;
    const auto library = libraryArgument(arguments, usageLine, history, err, result);
    if (library == nullptr)
        return result;
    // Progress goes to the error stream, so the differences alone reach the output.
    ConsoleSession console(*arguments, history, err, err);
    const auto state = console.session.synthesizerState(arguments->fromHistory);
    if (state == nullptr)
        return status::failure;
    const auto changes = file::LibraryChanges::between(*state, *library);
    const auto name = [](const data::ProgramData& program)
    { return CliText::printable(program.getProgramName().trimEnd()); };
    const auto favorites = [](const data::FavoriteData& data)
    {
        juce::StringArray numbers;
        for (int slot = 0; slot < data::FavoriteData::numSlots; ++slot)
            numbers.add(juce::String(data.getFavorite(0, slot) + 1));
        return numbers.joinIntoString(" ");
    };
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
    return changes.empty() ? status::success : status::differs;
}

CliCommand makeCommand(const char* name, const juce::String& arguments, const char* help, CliHistory& history,
                       int (*run)(const juce::String&, const juce::StringArray&, std::ostream&, std::ostream&,
                                  CliHistory&))
{
    const auto usageLine = juce::String(name) + " " + arguments + portOptions;
    return {name, usageLine, help,
            [usageLine, run, &history](const juce::StringArray& args, std::ostream& out, std::ostream& err)
            { return run(usageLine, args, out, err, history); }};
}

} // namespace

std::vector<CliCommand> deviceCliCommands(CliHistory& history)
{
    return {
        makeCommand(
            "receive", "OUT.slvrlib",
            "Receives the whole library (200 programs, favorites, 6 scales, 6 octaves) from the\n"
            "selvarine and writes it as a library file. OUT is written only when everything arrived.\n"
            "The ports are found by a scan unless --in and --out name them.",
            history, receiveCommand),
        makeCommand(
            "write", "IN.slvrlib [--yes] [--no-backup] [--changes [--verify]]",
            "Writes a library file to the selvarine: its programs, favorites and tunings replace the\n"
            "synthesizer's. Asks first unless --yes is given; refuses without --yes when standard\n"
            "input is not a terminal. First receives the synthesizer's memory into the history, so\n"
            "what the write overwrites can be restored (history export); --no-backup skips that.\n"
            "--changes writes only the records that differ from the synthesizer's known state in the\n"
            "history, receiving its memory first when the history knows nothing of it; --verify\n"
            "receives first in any case (the synthesizer may have been edited on its panel).",
            history, writeCommand),
        makeCommand(
            "diff", "IN.slvrlib [--known]",
            "Receives the selvarine's memory and prints one line per record that differs from the\n"
            "library file: program<TAB>N<TAB>LIBRARY NAME<TAB>SYNTHESIZER NAME, scale<TAB>N,\n"
            "octave<TAB>N, favorites<TAB>LIBRARY<TAB>SYNTHESIZER (program numbers 1-200; '?' where\n"
            "the synthesizer's side is not known). --known uses the synthesizer's known state in the\n"
            "history instead, receiving only when it holds none. Exit status 3 when anything differs.",
            history, diffCommand),
        makeCommand("receive-programs", "LIST OUT.slvrlib",
                    "Receives the listed programs (numbers 1-200, like 1,5,10-12) into their slots of OUT.\n"
                    "An existing OUT keeps its other programs; a new one starts from a fresh library.",
                    history, receiveProgramsCommand),
        makeCommand("write-programs", "IN.slvrlib LIST [--yes]",
                    "Writes the listed programs (numbers 1-200, like 1,5,10-12) of a library file to the\n"
                    "selvarine, in list order. Asks first unless --yes is given.",
                    history, writeProgramsCommand),
    };
}

} // namespace cli
