/*
 * Converts between the user tuning formats and Scala .scl/.kbm files in both directions. runExport
 * parses its options, then either reads a library file and picks a user scale or octave by
 * --scale/--octave, or reads a standalone tuning file chosen by its extension. It passes the
 * tuning to exportTuning, which writes the scale and then the map. runImport loads an optional
 * keyboard map and the scale into ScalaImportData, computes note entries for an octave or scale
 * target chosen by the output extension, and writes them through writeImported. Each path returns
 * 0 on success, or the status from the usage, read or write error helpers.
 */
#include "cli/CliHistory.h"
#include "cli/CliLibraryArguments.h"
#include "cli/CliText.h"
#include "cli/CommandLineTool.h"
#include "data/LibraryData.h"
#include "file/FileErrorCodes.h"
#include "file/LibraryFileReader.h"
#include "file/OctaveTuningFileReader.h"
#include "file/OctaveTuningFileWriter.h"
#include "file/ScaleTuningFileReader.h"
#include "file/ScaleTuningFileWriter.h"
#include "file/scala/OctaveScalaFileWriter.h"
#include "file/scala/ScalaImportData.h"
#include "file/scala/ScaleScalaFileWriter.h"

#include <ostream>

namespace cli
{

namespace
{

// Extensions are matched case-insensitively at the end of the path, so the kind of tuning depends
// only on these suffixes.
constexpr auto scaleExtension = ".slvrtuns";
constexpr auto octaveExtension = ".slvrtuno";

bool hasExtension(const juce::String& path, const char* extension)
{
    return path.endsWithIgnoreCase(extension);
}

// Writes the ".scl" file and, only when that worked, the ".kbm" file.
template <typename Writer, typename Tune>
int exportTuning(const Tune& tune, const juce::File& scl, const juce::File& kbm, std::ostream& out,
                 std::ostream& err)
{
    if (const int code = Writer(&tune).write(scl); code != base::WriteErrorNoError)
        return writeError(err, scl, code);
    // writeMap is called on the writer type, not on an instance, so the map file does not depend
    // on the tune.
    if (const int code = Writer::writeMap(kbm); code != base::WriteErrorNoError)
        return writeError(err, kbm, code);
    out << "exported " << CliText::printable(scl.getFullPathName()) << " and "
        << CliText::printable(kbm.getFullPathName()) << "\n";
    return 0;
}

// Reads a standalone tuning file into a fresh Tune and exports it. On a read failure the error
// names the input path and nothing is written.
template <typename Reader, typename Writer, typename Tune>
int exportTuningFile(const juce::File& path, const juce::File& scl, const juce::File& kbm, std::ostream& out,
                     std::ostream& err)
{
    Tune tune;
    if (const int code = Reader(&tune).read(path); code != file::ReadErrorNoError)
        return readError(err, path, code);
    return exportTuning<Writer>(tune, scl, kbm, out, err);
}

const juce::String exportUsage =
    "export-scala TUNINGFILE|LIBFILE --scale N|LIBFILE --octave N OUT.scl OUT.kbm";

int runExport(const juce::StringArray& args, std::ostream& out, std::ostream& err, CliHistory& history)
{
    juce::StringArray positional;
    juce::String kind;
    int number = 0;
    for (int i = 0; i < args.size(); ++i)
    {
        if (args[i] == "--scale" || args[i] == "--octave")
        {
            // A second --scale/--octave, or one with no value after it, is a usage error. The
            // index is advanced past the value so the value is not collected as a positional.
            if (kind.isNotEmpty() || i + 1 >= args.size())
                return usageLine(err, exportUsage);
            kind = args[i];
            // The number must lie in 1..numTunings. For example, '--octave 3' gives number 3,
            // which later selects library octave index 2.
            const auto parsed = parseNumberOption(kind, args[++i], 1, data::LibraryData::numTunings, err);
            if (!parsed)
                return usageLine(err, exportUsage);
            number = *parsed;
        }
        else
        {
            positional.add(args[i]);
        }
    }
    // Exactly three positionals, source, scl and kbm, must remain once the options are taken out.
    if (positional.size() != 3)
        return usageLine(err, exportUsage);
    const auto& source = positional[0];
    const auto scl = argumentFile(positional[1]);
    const auto kbm = argumentFile(positional[2]);
    // Without --scale/--octave the source must carry a tuning-file extension. This check comes
    // before the existence check, so a wrong kind of file gives a usage error rather than a
    // failure.
    if (kind.isEmpty() && !hasExtension(source, scaleExtension) && !hasExtension(source, octaveExtension))
        return usageLine(err, exportUsage);
    if (!inputFileExists(argumentFile(source), err))
        return status::failure;

    if (kind.isNotEmpty())
    {
        data::LibraryData library;
        if (const int code = file::LibraryFileReader(&library).read(argumentFile(source));
            code != file::ReadErrorNoError)
            return readError(err, argumentFile(source), code);
        // The library is recorded in history only after it reads successfully and before the
        // export, so it stays recorded even if the export then fails.
        history.recordFile(file::EntryKind::open, argumentFile(source), err);
        if (kind == "--scale")
            return exportTuning<file::ScaleScalaFileWriter>(library.getScaleTuning(number - 1), scl, kbm, out,
                                                            err);
        return exportTuning<file::OctaveScalaFileWriter>(library.getOctaveTuning(number - 1), scl, kbm, out,
                                                         err);
    }
    if (hasExtension(source, scaleExtension))
        return exportTuningFile<file::ScaleTuningFileReader, file::ScaleScalaFileWriter,
                                data::ScaleTuningData>(argumentFile(source), scl, kbm, out, err);
    if (hasExtension(source, octaveExtension))
        return exportTuningFile<file::OctaveTuningFileReader, file::OctaveScalaFileWriter,
                                data::OctaveTuningData>(argumentFile(source), scl, kbm, out, err);
    // Reached only when neither extension matches, which the earlier check already rules out when
    // no kind is given.
    return usageLine(err, exportUsage);
}

template <typename Tune, typename Writer>
int writeImported(const std::vector<file::ScalaTuningCalculator::NoteEntry>& entries, const juce::File& path,
                  std::ostream& out, std::ostream& err)
{
    Tune tune;
    // Each entry holds the note, the high cent and the low cent, in that order. Entry i sets note
    // i, so the number of entries decides how many notes are filled.
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const int n = static_cast<int>(i);
        tune.setNote(n, entries[i][0]);
        tune.setCentH(n, entries[i][1]);
        tune.setCentL(n, entries[i][2]);
    }
    if (const int code = Writer(&tune).write(path); code != base::WriteErrorNoError)
        return writeError(err, path, code);
    out << "wrote " << CliText::printable(path.getFullPathName()) << "\n";
    return 0;
}

const juce::String importUsage = "import-scala IN.scl [--map IN.kbm] OUT.slvrtuns|OUT.slvrtuno";

int runImport(const juce::StringArray& args, std::ostream& out, std::ostream& err)
{
    juce::StringArray positional;
    juce::String map;
    for (int i = 0; i < args.size(); ++i)
    {
        if (args[i] == "--map")
        {
            // Only one --map is allowed, and it must be followed by a value.
            if (map.isNotEmpty() || i + 1 >= args.size())
                return usageLine(err, importUsage);
            map = args[++i];
        }
        else
        {
            positional.add(args[i]);
        }
    }
    if (positional.size() != 2)
        return usageLine(err, importUsage);
    const auto scl = argumentFile(positional[0]);
    const auto target = argumentFile(positional[1]);
    // The target's file name decides the kind: .slvrtuno makes an octave tuning, .slvrtuns makes a
    // scale tuning, and anything else is a usage error.
    const bool octave = hasExtension(target.getFileName(), octaveExtension);
    if (!octave && !hasExtension(target.getFileName(), scaleExtension))
        return usageLine(err, importUsage);

    // Both inputs are checked before either is parsed, so a missing map file stops the command
    // even when the scale file exists.
    if (!inputFileExists(scl, err) || (map.isNotEmpty() && !inputFileExists(argumentFile(map), err)))
        return status::failure;
    file::ScalaImportData importData;
    // When a map is given it is loaded before the scale, and its read errors name the map path.
    if (map.isNotEmpty())
        if (const int code = importData.importKeyboardMap(argumentFile(map)); code != file::ReadErrorNoError)
            return readError(err, argumentFile(map), code);
    if (const int code = importData.importScale(scl); code != file::ReadErrorNoError)
        return readError(err, scl, code);
    // calculate yields no value when the imported data cannot be turned into entries. That case is
    // reported against the scale file as a failed import.
    const auto entries = importData.calculate(octave);
    if (!entries)
        return readError(err, scl, file::ReadErrorFailedToImportScalaData);
    if (octave)
        return writeImported<data::OctaveTuningData, file::OctaveTuningFileWriter>(*entries, target, out,
                                                                                   err);
    return writeImported<data::ScaleTuningData, file::ScaleTuningFileWriter>(*entries, target, out, err);
}

} // namespace

// The export lambda captures history by reference, so the CliHistory must outlive the returned
// commands. import-scala takes no history and is passed directly.
std::vector<CliCommand> scalaCliCommands(CliHistory& history)
{
    return {
        {"export-scala", exportUsage,
         "Writes a user tuning as a Scala scale file and the keyboard map that puts its first note in "
         "place.\n"
         "TUNINGFILE is a scale (.slvrtuns) or octave (.slvrtuno) tuning file; from a library file pick\n"
         "user scale or user octave N (1-6) with --scale N or --octave N.",
         [&history](const juce::StringArray& args, std::ostream& out, std::ostream& err)
         { return runExport(args, out, err, history); }},
        {"import-scala", importUsage,
         "Makes a new tuning file from a Scala scale file, laid on the keys through the keyboard map when "
         "one\n"
         "is given and its formal octave matches the scale's note count. The output extension chooses a\n"
         "scale (.slvrtuns, 128 notes) or octave (.slvrtuno, 12 notes) tuning.",
         runImport},
    };
}

} // namespace cli
