/*
 * Turns a library file into a System Exclusive file and back again. takeOption pulls options out
 * of the argument list, and onlyPositional then rejects any leftover starting with -- and checks
 * how many positionals remain. exportSysEx reads the library and writes all dumps or only the
 * chosen program dumps. importSysEx starts from an empty library or a base library, applies the
 * usable records of a .syx file, prints what was taken and skipped, and writes the result.
 * makeCommand binds each runner to its usage line and the shared CliHistory.
 */
#include "application/SysExImportReport.h"
#include "base/FileReplacer.h"
#include "cli/CliLibraryArguments.h"
#include "cli/CliText.h"
#include "cli/CommandLineTool.h"
#include "midi/protocol/SysExExporter.h"
#include "midi/protocol/SysExImport.h"

#include <ostream>

namespace cli
{

namespace
{

// Takes "--NAME VALUE" out of the arguments into `value`, which stays empty when the option is not
// given; false with a usage problem when the value is missing.
bool takeOption(juce::StringArray& args, const char* name, std::optional<juce::String>& value,
                std::ostream& err)
{
    // Only the first occurrence is taken out. A repeated option stays in args and then fails
    // onlyPositional as an unknown option.
    const auto index = args.indexOf(name);
    if (index < 0)
        return true;
    if (index + 1 >= args.size())
    {
        usageProblem(err, juce::String(name) + " needs a value");
        return false;
    }
    value = args[index + 1];
    args.removeRange(index, 2);
    return true;
}

// True only when no argument starts with -- and exactly count remain. A wrong count returns false
// without printing a problem, so the caller's usage line is the only message.
bool onlyPositional(const juce::StringArray& args, int count, std::ostream& err)
{
    for (const auto& argument : args)
        if (argument.startsWith("--"))
        {
            usageProblem(err, "unknown option " + argument);
            return false;
        }
    return args.size() == count;
}

int exportSysEx(const juce::String& usage, juce::StringArray args, std::ostream&, std::ostream& err,
                CliHistory& history)
{
    std::optional<juce::String> list;
    if (!takeOption(args, "--programs", list, err) || !onlyPositional(args, 2, err))
        return usageLine(err, usage);
    std::optional<std::vector<int>> programs;
    // An empty list is an error rather than everything.
    if (list && !(programs = parseProgramList(*list, err)))
        return usageLine(err, usage);
    auto library = std::make_unique<data::LibraryData>();
    if (!readLibraryFile(argumentFile(args[0]), *library, history, err))
        return status::failure;
    // No synthesizer is asked here, so the dumps carry channel 0.
    const auto bytes = programs ? midi::SysExExporter::exportPrograms(*library, *programs, 0)
                                : midi::SysExExporter::exportLibrary(*library, 0);
    const auto output = argumentFile(args[1]);
    // The bytes are written through FileReplacer::replace, and finishWrite turns its result into
    // the exit status and any message.
    return finishWrite(err, output,
                       base::FileReplacer::replace(output, juce::MemoryBlock(bytes.data(), bytes.size())));
}

int importSysEx(const juce::String& usage, juce::StringArray args, std::ostream& out, std::ostream& err,
                CliHistory& history)
{
    std::optional<juce::String> base, currentTo;
    if (!takeOption(args, "--base", base, err) || !takeOption(args, "--current-to", currentTo, err) ||
        !onlyPositional(args, 2, err))
        return usageLine(err, usage);
    // -1 means --current-to was not given. Otherwise it holds the 0-based program slot; for
    // example, --current-to 5 gives slot 4.
    int currentSlot = -1;
    if (currentTo)
    {
        const auto number =
            parseNumberOption("--current-to", *currentTo, 1, data::LibraryData::numPrograms, err);
        // An invalid number returns status::usage directly, without the usage line that the other
        // argument errors here print.
        if (!number)
            return status::usage;
        currentSlot = *number - 1;
    }
    auto library = std::make_unique<data::LibraryData>();
    // Without --base the fresh library is kept. With --base, a base that fails to read stops the
    // command before the input file is examined.
    if (base && !readLibraryFile(argumentFile(*base), *library, history, err))
        return status::failure;

    const auto input = argumentFile(args[0]);
    if (!inputFileExists(input, err))
        return status::failure;
    using Read = midi::SysExImport::ReadResult;
    midi::SysExImport imported;
    auto result = midi::SysExImport::read(input, imported);
    // A file that read cleanly but holds nothing usable is turned into nothingUsable. hasRecords
    // is told whether --current-to was given, so what counts as usable depends on that option.
    if (result == Read::ok && !imported.hasRecords(currentSlot >= 0))
        result = Read::nothingUsable;
    if (result != Read::ok)
    {
        failure(err, CliText::printable(input.getFullPathName()) + ": " +
                         application::SysExImportReport::problem(result));
        // Nothing was taken: only what was skipped tells why.
        if (result == Read::nothingUsable)
            for (const auto& line : application::SysExImportReport::skipped(imported, currentSlot))
                err << line << "\n";
        return status::failure;
    }
    // Records are applied to the in-memory library first, and both reports go to out before the
    // library file is written. A write failure therefore still leaves the report printed.
    imported.applyTo(*library, currentSlot);
    for (const auto& line : application::SysExImportReport::taken(imported, currentSlot))
        out << line << "\n";
    for (const auto& line : application::SysExImportReport::skipped(imported, currentSlot))
        out << line << "\n";
    return writeLibraryFile(argumentFile(args[1]), *library, history, err);
}

// usage is built once and captured by value in the lambda. history is captured by reference and
// must outlive the command.
CliCommand makeCommand(const char* name, const char* arguments, const char* help, CliHistory& history,
                       int (*run)(const juce::String&, juce::StringArray, std::ostream&, std::ostream&,
                                  CliHistory&))
{
    const auto usage = juce::String(name) + " " + arguments;
    return {name, usage, help,
            [usage, run, &history](const juce::StringArray& args, std::ostream& out, std::ostream& err)
            { return run(usage, args, out, err, history); }};
}

} // namespace

std::vector<CliCommand> sysExCliCommands(CliHistory& history)
{
    return {
        makeCommand(
            "export-syx", "IN.slvrlib OUT.syx [--programs LIST]",
            "Writes the System Exclusive messages a write sends for the library: the 200 program\n"
            "dumps by number, then the 6 user scale and 6 user octave dumps; with --programs (numbers\n"
            "1-200, like 1,5,10-12) only those program dumps, by number. The dumps carry MIDI channel 1.\n"
            "Favorites are not exported: they live in the synthesizer's global data.",
            history, exportSysEx),
        makeCommand(
            "import-syx", "IN.syx OUT.slvrlib [--base IN.slvrlib] [--current-to N]",
            "Reads the program, user scale, user octave and global data dumps of a .syx file into a\n"
            "library (a fresh one, or a copy of --base) and writes it as OUT. Programs go to the\n"
            "number in their dump, tunings to their index, favorites from the global data; a current\n"
            "program dump goes to program N with --current-to N. Prints what was taken, which slots\n"
            "it replaced and what was skipped, by reason. Fails when the file is empty, holds nothing\n"
            "usable, is over 16 MiB or is no regular file (a pipe or a device is not read).",
            history, importSysEx),
    };
}

} // namespace cli
