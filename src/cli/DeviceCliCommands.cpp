#include "base/CQJEResource.h"
#include "cli/CliHistory.h"
#include "cli/CommandLineTool.h"
#include "cli/ConsoleCommunicationRunner.h"
#include "data/LibraryData.h"
#include "file/FileErrorCodes.h"
#include "file/LibraryFileReader.h"
#include "file/LibraryFileWriter.h"
#include "midi/communication/DeviceHistory.h"
#include "midi/device/MidiDeviceManager.h"
#include "midi/process/ReceiveLibraryProcess.h"
#include "midi/process/ReceiveSelectedProgramProcess.h"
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
    juce::StringArray positional;
    juce::String midiIn;
    juce::String midiOut;
    bool confirmed = false;
    bool backUp = true;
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

// "1,5,10-12" as program numbers 0-199, in the order given, each once.
std::optional<std::vector<int>> parseProgramList(const juce::String& list, std::ostream& err)
{
    std::vector<int> numbers;
    const auto isNumber = [](const juce::String& s)
    { return s.isNotEmpty() && s.containsOnly("0123456789"); };
    for (const auto& item : juce::StringArray::fromTokens(list, ",", ""))
    {
        const auto trimmed = item.trim();
        const auto first = trimmed.upToFirstOccurrenceOf("-", false, false);
        const auto last = trimmed.contains("-") ? trimmed.fromFirstOccurrenceOf("-", false, false) : first;
        if (!isNumber(first) || !isNumber(last) || first.length() > 3 || last.length() > 3)
        {
            usageProblem(err, "bad program list '" + list + "' (use numbers 1-200 like 1,5,10-12)");
            return std::nullopt;
        }
        const auto from = first.getIntValue();
        const auto to = last.getIntValue();
        if (from < 1 || to > 200 || from > to)
        {
            usageProblem(err, "bad program range '" + trimmed + "' (programs are 1-200)");
            return std::nullopt;
        }
        for (auto n = from - 1; n < to; ++n)
            if (std::find(numbers.begin(), numbers.end(), n) == numbers.end())
                numbers.push_back(n);
    }
    if (numbers.empty())
    {
        usageProblem(err, "the program list is empty");
        return std::nullopt;
    }
    return numbers;
}

// Finds and opens the synthesizer's ports the way the program does: by a scan,
// or by the names given.
bool openPorts(const DeviceArguments& arguments, std::ostream& err)
{
    auto* manager = midi::MidiDeviceManager::getInstance();
    if (manager->GetFamilyCode() < 0)
        manager->SetFamilyCode(midi::MidiDeviceManager::selvarineFamilyCode);
    const auto manual = arguments.midiIn.isNotEmpty();
    manager->SetAutoScan(!manual);
    if (manual)
    {
        manager->SetMidiInPortName(arguments.midiIn);
        manager->SetMidiOutPortName(arguments.midiOut);
    }
    else
    {
        manager->StartScan();
        const auto end = juce::Time::getMillisecondCounter() + scanWaitMilliseconds;
        while (!manager->IsScanDone() && juce::Time::getMillisecondCounter() < end)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    }
    if (manager->OpenPorts())
        return true;
    const auto notFound = manager->IsAutoScan() && !manager->IsDeviceFound();
    midiError(err, midi::resultFailedToOpenDialog,
              CQJEResource::text(midi::MessageKeyForCode(midi::resultFailedToOpenDialog)),
              CQJEResource::text(notFound ? "ConnectionErrorNotFoundselvarine"
                                          : "ConnectionErrorFailedToOpenPort"));
    return false;
}

// Runs the process on a communication thread without a dialog.
int runProcess(const DeviceArguments& arguments, midi::MidiCommunicationProcess& process, std::ostream& out,
               std::ostream& err)
{
    if (!openPorts(arguments, err))
        return status::failure;
    ConsoleCommunicationRunner runner(out);
    if (midi::RunCommunicationProcess(process.GetTitle(), process) == 0)
        return status::success;
    return midiError(err, runner.GetLastResult(), process.GetMessageText(), process.GetDetailText());
}

bool record(history::HistoryEntry entry, const x58147_midi::DeviceCommunicationProcess& process,
            std::ostream& err)
{
    x58147_midi::DeviceHistory::describe(entry, process);
    return CliHistory::record(std::move(entry), err);
}

using history::EntryKind;
using history::HistoryEntry;

bool confirmWrite(const DeviceArguments& arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.confirmed)
        return true;
    if (::isatty(STDIN_FILENO) != 1)
    {
        failure(err, "not writing to the selvarine without --yes (standard input is not a terminal)");
        return false;
    }
    out << CQJEResource::text("WriteWarningDialogLine1") << " "
        << CQJEResource::text("WriteWarningDialogLine2") << " [y/N] " << std::flush;
    std::string answer;
    std::getline(std::cin, answer);
    const auto accepted = juce::String(answer).trim().toLowerCase();
    if (accepted == "y" || accepted == "yes")
        return true;
    failure(err, "nothing written");
    return false;
}

bool readLibrary(const juce::File& file, x58147_data::LibraryData& library, std::ostream& err)
{
    if (!inputFileExists(file, err))
        return false;
    const auto code = x58147_file::LibraryFileReader(&library).read(file);
    if (code == 0)
    {
        CliHistory::recordFile(history::EntryKind::open, file, err);
        return true;
    }
    readError(err, code);
    return false;
}

int writeLibrary(const juce::File& file, const x58147_data::LibraryData& library, std::ostream& err)
{
    return finishWrite(
        err, CliHistory::recordWritten(file, x58147_file::LibraryFileWriter(&library).write(file), err));
}

const juce::String portOptions = " [--in NAME --out NAME] [--virtual-synth]";

int receiveCommand(const juce::String& usageLine, const juce::StringArray& args, std::ostream& out,
                   std::ostream& err)
{
    const auto arguments = parseArguments(args, err);
    if (!arguments || arguments->positional.size() != 1)
        return cli::usageLine(err, usageLine);
    auto library = std::make_unique<x58147_data::LibraryData>();
    x58147_midi::ReceiveLibraryProcess process(*library);
    if (const auto result = runProcess(*arguments, process, out, err))
        return result;
    record(HistoryEntry::ofLibrary(EntryKind::receive, *library), process, err);
    return writeLibrary(argumentFile(arguments->positional[0]), *library, err);
}

int writeCommand(const juce::String& usageLine, const juce::StringArray& args, std::ostream& out,
                 std::ostream& err)
{
    const auto arguments = parseArguments(args, err);
    if (!arguments || arguments->positional.size() != 1)
        return cli::usageLine(err, usageLine);
    auto library = std::make_unique<x58147_data::LibraryData>();
    if (!readLibrary(argumentFile(arguments->positional[0]), *library, err) ||
        !confirmWrite(*arguments, out, err))
        return status::failure;
    if (arguments->backUp)
    {
        // What the write overwrites goes into the history first.
        auto memory = std::make_unique<x58147_data::LibraryData>();
        x58147_midi::ReceiveLibraryProcess backup(*memory);
        if (const auto result = runProcess(*arguments, backup, out, err))
            return result;
        if (!record(HistoryEntry::ofLibrary(EntryKind::receive, *memory), backup, err))
            return failure(err, "nothing written: the selvarine's memory could not be kept in the history "
                                "(--no-backup writes anyway)");
    }
    x58147_midi::WriteLibraryProcess process(*library);
    if (const auto result = runProcess(*arguments, process, out, err))
        return result;
    record(HistoryEntry::ofLibrary(EntryKind::write, *library), process, err);
    return status::success;
}

int receiveProgramsCommand(const juce::String& usageLine, const juce::StringArray& args, std::ostream& out,
                           std::ostream& err)
{
    const auto arguments = parseArguments(args, err);
    if (!arguments || arguments->positional.size() != 2)
        return cli::usageLine(err, usageLine);
    const auto numbers = parseProgramList(arguments->positional[0], err);
    if (!numbers)
        return cli::usageLine(err, usageLine);
    // Received programs go into the slots of an existing library file, so its other programs stay.
    const auto file = argumentFile(arguments->positional[1]);
    auto library = std::make_unique<x58147_data::LibraryData>();
    if (file.existsAsFile() && !readLibrary(file, *library, err))
        return status::failure;
    auto received = std::make_unique<x58147_data::LibraryData>();
    x58147_midi::ReceiveSelectedProgramProcess process(*numbers, *received);
    if (const auto result = runProcess(*arguments, process, out, err))
        return result;
    record(HistoryEntry::ofPrograms(EntryKind::receive, *received, *numbers), process, err);
    for (const auto n : *numbers)
        library->getProgram(n) = received->getProgram(n);
    return writeLibrary(file, *library, err);
}

int writeProgramsCommand(const juce::String& usageLine, const juce::StringArray& args, std::ostream& out,
                         std::ostream& err)
{
    const auto arguments = parseArguments(args, err);
    if (!arguments || arguments->positional.size() != 2)
        return cli::usageLine(err, usageLine);
    const auto numbers = parseProgramList(arguments->positional[1], err);
    if (!numbers)
        return cli::usageLine(err, usageLine);
    auto library = std::make_unique<x58147_data::LibraryData>();
    if (!readLibrary(argumentFile(arguments->positional[0]), *library, err) ||
        !confirmWrite(*arguments, out, err))
        return status::failure;
    x58147_midi::WriteSelectedProgramProcess process(*numbers, *library);
    if (const auto result = runProcess(*arguments, process, out, err))
        return result;
    record(HistoryEntry::ofPrograms(EntryKind::write, *library, *numbers), process, err);
    return status::success;
}

CliCommand makeCommand(const char* name, const juce::String& arguments, const char* help,
                       int (*run)(const juce::String&, const juce::StringArray&, std::ostream&,
                                  std::ostream&))
{
    const auto usageLine = juce::String(name) + " " + arguments + portOptions;
    return {name, usageLine, help,
            [usageLine, run](const juce::StringArray& args, std::ostream& out, std::ostream& err)
            { return run(usageLine, args, out, err); }};
}

} // namespace

std::vector<CliCommand> deviceCliCommands()
{
    return {
        makeCommand(
            "receive", "OUT.slvrlib",
            "Receives the whole library (200 programs, favorites, 6 scales, 6 octaves) from the\n"
            "selvarine and writes it as a library file. OUT is written only when everything arrived.\n"
            "The ports are found by a scan unless --in and --out name them.",
            receiveCommand),
        makeCommand(
            "write", "IN.slvrlib [--yes] [--no-backup]",
            "Writes a library file to the selvarine: its programs, favorites and tunings replace the\n"
            "synthesizer's. Asks first unless --yes is given; refuses without --yes when standard\n"
            "input is not a terminal. First receives the synthesizer's memory into the history, so\n"
            "what the write overwrites can be restored (history export); --no-backup skips that.",
            writeCommand),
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
