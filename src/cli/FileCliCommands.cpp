/*
 * Implements the new, info and convert commands over library, preset, program, scale, octave and
 * voicing editor files. Each command turns its path arguments into files and takes each file's
 * kind from DataFileKind::fromFile. Library and voicing editor files are read into a LibraryData,
 * presets into a PresetData, and other data files through a ZipLibraryFileReader, whose programs
 * and tunings lists are then printed or written. fileCliCommands wraps the run functions so that
 * each gets the shared CliHistory, and a run records the files it opened or saved only after it
 * succeeds.
 */
#include "cli/CliHistory.h"
#include "cli/CliLibraryArguments.h"
#include "cli/CliText.h"
#include "cli/CommandLineTool.h"
#include "cli/LibraryPrinter.h"
#include "data/LibraryData.h"
#include "data/PresetData.h"
#include "file/DataFileKind.h"
#include "file/FileErrorCodes.h"
#include "file/LibraryFileReader.h"
#include "file/LibraryFileWriter.h"
#include "file/OctaveTuningFileWriter.h"
#include "file/PresetFileReader.h"
#include "file/PresetFileWriter.h"
#include "file/ProgramFileWriter.h"
#include "file/ScaleTuningFileWriter.h"
#include "file/ZipLibraryFileReader.h"
#include "file/voicing/VoicingEditorLibraryDataImporter.h"

#include <ostream>

namespace cli
{

namespace
{
using file::DataFileKind;
// Reads a library from a library file or a voicing editor file.
int readLibrary(const juce::File& file, DataFileKind::Kind kind, data::LibraryData& library)
{
    // Callers pass only the library or voicing editor kind; any kind other than voicing editor is
    // handed to LibraryFileReader.
    if (kind == DataFileKind::voicingEditor)
        return file::VoicingEditorLibraryDataImporter(&library).read(file);
    return file::LibraryFileReader(&library).read(file);
}

// Checks the argument count, then the kind, then existence, in that order, so a missing file with
// an unknown extension is reported as a usage problem rather than a missing file.
int printInfo(const juce::StringArray& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 1)
        return usageProblem(err, "info takes one file");
    const auto file = argumentFile(args[0]);
    const auto kind = DataFileKind::fromFile(file);
    if (kind == DataFileKind::unknown)
        return usageProblem(err, "unknown file kind: " + CliText::printable(file.getFileName()));
    if (!inputFileExists(file, err))
        return status::failure;

    if (kind == DataFileKind::library || kind == DataFileKind::voicingEditor)
    {
        auto library = std::make_unique<data::LibraryData>();
        if (const auto result = readLibrary(file, kind, *library); result != file::ReadErrorNoError)
            return readError(err, file, result);
        out << "kind\t" << DataFileKind::getName(kind) << "\n";
        // The last argument is true only for library files, so voicing editor files are printed
        // with it false.
        LibraryPrinter::printLibrary(out, *library, kind == DataFileKind::library);
        return 0;
    }
    if (kind == DataFileKind::preset)
    {
        auto preset = std::make_unique<data::PresetData>();
        if (const auto result = file::PresetFileReader(preset.get()).read(file);
            result != file::ReadErrorNoError)
            return readError(err, file, result);
        const auto& information = preset->getPresetInformation();
        out << "kind\tpreset\n";
        // Text fields pass through CliText::printable before being joined with tabs; version and
        // program count are written as numbers.
        out << "preset\t" << CliText::printable(information.getDataID()) << "\t"
            << CliText::printable(information.getName()) << "\t"
            << CliText::printable(information.getAuthor()) << "\t" << information.getVersion() << "\t"
            << information.getNumOfProg() << "\t" << CliText::printable(information.getDate()) << "\n";
        // The loop runs to the preset's numPrograms, not to the NumOfProg value printed above, and
        // numbers programs from 1, so index 0 is printed as program 1.
        for (int i = 0; i < preset->numPrograms; ++i)
            LibraryPrinter::printProgram(out, i + 1, preset->getProgram(i));
        return 0;
    }

    // Program, scale and octave files are all read by the zip reader, which fills its programs,
    // scaleTunings and octaveTunings lists.
    file::ZipLibraryFileReader reader(file);
    if (const auto result = reader.readAll(); result != file::ReadErrorNoError)
        return readError(err, file, result);
    // Every kind other than program and scale maps to the octave code here, because library,
    // voicing editor, preset and unknown kinds have already returned.
    const auto missing = kind == DataFileKind::program ? file::ReadErrorProgramDataMissing
                         : kind == DataFileKind::scale ? file::ReadErrorScaleTuningDataMissing
                                                       : file::ReadErrorOctaveTuningDataMissing;
    // A file that reads without error but holds no entry of its own kind fails with the
    // missing-data code instead of printing only a kind line.
    if ((kind == DataFileKind::program && reader.programs.empty()) ||
        (kind == DataFileKind::scale && reader.scaleTunings.empty()) ||
        (kind == DataFileKind::octave && reader.octaveTunings.empty()))
        return readError(err, file, missing);

    out << "kind\t" << DataFileKind::getName(kind) << "\n";
    // Only the first entry of the file's own kind is printed, always numbered 1.
    if (kind == DataFileKind::program)
        LibraryPrinter::printProgram(out, 1, reader.programs.front().program);
    else if (kind == DataFileKind::scale)
        LibraryPrinter::printScale(out, 1, reader.scaleTunings.front().tuning);
    else
        LibraryPrinter::printOctave(out, 1, reader.octaveTunings.front().tuning);
    return 0;
}

int runInfo(const juce::StringArray& args, std::ostream& out, std::ostream& err, CliHistory& history)
{
    // args[0] exists whenever the result is success, since printInfo succeeds only with exactly
    // one argument.
    const auto result = printInfo(args, out, err);
    if (result == status::success)
        history.recordFile(file::EntryKind::open, argumentFile(args[0]), err);
    return result;
}

int runNew(const juce::StringArray& args, std::ostream&, std::ostream& err, CliHistory& history)
{
    // Works on a copy so --force can be removed; removeString drops every occurrence, so the flag
    // may stand before or after the file, or repeat.
    auto files = args;
    const auto force = files.contains("--force");
    files.removeString("--force");
    if (files.size() != 1)
        return usageProblem(err, "new takes one file");
    const auto file = argumentFile(files[0]);
    // Only the library kind is accepted as the file to write.
    if (DataFileKind::fromFile(file) != DataFileKind::library)
        return usageProblem(err, "new writes a library file (.slvrlib)");
    // An existing file is kept unless --force was given; the failure message says how to replace
    // it.
    if (file.exists() && !force)
        return failure(err, CliText::printable(file.getFullPathName()) + " exists; --force replaces it");
    // What is written is whatever a default-constructed LibraryData holds; the history goes on to
    // writeLibraryFile, so runNew records nothing itself.
    const auto library = std::make_unique<data::LibraryData>();
    return writeLibraryFile(file, *library, history, err);
}

// The options of convert: which program or tuning (1-based) is taken from a collection.
struct ConvertOptions
{
    // Positional arguments in order: the source first, then the destination.
    juce::StringArray files;
    // Numbers from 1; each stays 1 unless its option is given, and a repeated option keeps the
    // last number.
    int program = 1, scale = 1, octave = 1;
};

bool parseConvertOptions(const juce::StringArray& args, ConvertOptions& options, juce::String& problem)
{
    for (int i = 0; i < args.size(); ++i)
    {
        int* target = args[i] == "--program"  ? &options.program
                      : args[i] == "--scale"  ? &options.scale
                      : args[i] == "--octave" ? &options.octave
                                              : nullptr;
        if (target == nullptr)
        {
            if (args[i].startsWith("--"))
            {
                problem = "unknown option " + args[i];
                return false;
            }
            options.files.add(args[i]);
            continue;
        }
        // Programs are bounded by LibraryData::numPrograms, scale and octave by numTunings, even
        // when the source holds fewer; extract reports numbers beyond what the file holds.
        const auto limit =
            target == &options.program ? data::LibraryData::numPrograms : data::LibraryData::numTunings;
        // An option at the end of the arguments gets no number and the same message without the
        // quoted value.
        const auto number = i + 1 < args.size() ? parseNumber(args[i + 1], 1, limit) : std::nullopt;
        if (!number)
        {
            problem = args[i] + " needs a number from 1 to " + juce::String(limit);
            if (i + 1 < args.size())
                problem << ", not '" << CliText::printable(args[i + 1]) << "'";
            return false;
        }
        *target = *number;
        // Skips the number just consumed so it is not taken as a file.
        ++i;
    }
    // Exactly two positional arguments are required, whatever options are present.
    if (options.files.size() != 2)
    {
        problem = "convert takes a source and a destination file";
        return false;
    }
    return true;
}

// Takes one program or tuning out of any data file by its number in the file.
template <typename List, typename Write>
int extract(const List& list, int number, int missing, const juce::File& source,
            const juce::File& destination, std::ostream& err, Write&& write)
{
    // number is at least 1 from parseConvertOptions, so only the upper end is checked: with two
    // entries, 3 fails with the missing code naming the source, and 2 writes entry index 1.
    if (static_cast<size_t>(number) > list.size())
        return readError(err, source, missing);
    return finishWrite(err, destination, write(list[static_cast<size_t>(number - 1)]));
}

// Picks one path by the pair of kinds, tried in order: library from library or voicing editor,
// preset from preset, program from voicing editor, then program, scale or octave out of any other
// known kind; every other pair is a usage problem.
int convert(const juce::StringArray& args, std::ostream&, std::ostream& err)
{
    ConvertOptions options;
    juce::String problem;
    if (!parseConvertOptions(args, options, problem))
        return usageProblem(err, problem);
    const auto source = argumentFile(options.files[0]);
    const auto destination = argumentFile(options.files[1]);
    const auto from = DataFileKind::fromFile(source);
    const auto to = DataFileKind::fromFile(destination);
    const auto cannot = "cannot convert " + CliText::printable(source.getFileName()) + " to " +
                        CliText::printable(destination.getFileName());
    // Existence is checked before the kind pair, so an impossible conversion from a missing file
    // reports the missing file.
    if (!inputFileExists(source, err))
        return status::failure;

    const bool fromLibrary = from == DataFileKind::library || from == DataFileKind::voicingEditor;
    if (to == DataFileKind::library && fromLibrary)
    {
        auto library = std::make_unique<data::LibraryData>();
        if (const auto result = readLibrary(source, from, *library); result != file::ReadErrorNoError)
            return readError(err, source, result);
        return finishWrite(err, destination, file::LibraryFileWriter(library.get()).write(destination));
    }
    if (to == DataFileKind::preset && from == DataFileKind::preset)
    {
        auto preset = std::make_unique<data::PresetData>();
        if (const auto result = file::PresetFileReader(preset.get()).read(source);
            result != file::ReadErrorNoError)
            return readError(err, source, result);
        return finishWrite(err, destination, file::PresetFileWriter(preset.get()).write(destination));
    }
    // Voicing editor files are kept away from the zip reader below, so programs come from the full
    // import; the index is in range because the number was bounded by numPrograms.
    if (to == DataFileKind::program && from == DataFileKind::voicingEditor)
    {
        auto library = std::make_unique<data::LibraryData>();
        if (const auto result = readLibrary(source, from, *library); result != file::ReadErrorNoError)
            return readError(err, source, result);
        return finishWrite(
            err, destination,
            file::ProgramFileWriter(&library->getProgram(options.program - 1)).write(destination));
    }

    // Library, preset, program, scale and octave sources all go to the zip reader; a destination
    // such as a library from a preset fails here.
    const bool fromDataFile = from != DataFileKind::unknown && from != DataFileKind::voicingEditor;
    if (!fromDataFile ||
        (to != DataFileKind::program && to != DataFileKind::scale && to != DataFileKind::octave))
        return usageProblem(err, cannot);

    file::ZipLibraryFileReader reader(source);
    if (const auto result = reader.readAll(); result != file::ReadErrorNoError)
        return readError(err, source, result);
    // The destination kind picks both the list and the writer; each lambda writes the chosen entry
    // to the destination.
    if (to == DataFileKind::program)
        return extract(
            reader.programs, options.program, file::ReadErrorProgramDataMissing, source, destination, err,
            [&](const auto& entry) { return file::ProgramFileWriter(&entry.program).write(destination); });
    if (to == DataFileKind::scale)
        return extract(reader.scaleTunings, options.scale, file::ReadErrorScaleTuningDataMissing, source,
                       destination, err,
                       [&](const auto& entry)
                       { return file::ScaleTuningFileWriter(&entry.tuning).write(destination); });
    // Only octave is left, since the destination was limited to three kinds above.
    return extract(reader.octaveTunings, options.octave, file::ReadErrorOctaveTuningDataMissing, source,
                   destination, err,
                   [&](const auto& entry)
                   { return file::OctaveTuningFileWriter(&entry.tuning).write(destination); });
}
// A conversion records the source it read and the file it wrote.
int runConvert(const juce::StringArray& args, std::ostream& out, std::ostream& err, CliHistory& history)
{
    const auto result = convert(args, out, err);
    if (result == status::success)
    {
        // The arguments are parsed again only to recover the two paths; this cannot fail, because
        // convert already succeeded on the same arguments.
        ConvertOptions options;
        juce::String problem;
        parseConvertOptions(args, options, problem);
        history.recordFile(file::EntryKind::open, argumentFile(options.files[0]), err);
        history.recordFile(file::EntryKind::save, argumentFile(options.files[1]), err);
    }
    return result;
}
} // namespace

// withHistory turns each four-argument run function into the three-argument callback a CliCommand
// holds, capturing the history by reference, so the history must outlive the returned commands.
std::vector<CliCommand> fileCliCommands(CliHistory& history)
{
    const auto withHistory = [&history](auto run)
    {
        return [&history, run](const juce::StringArray& args, std::ostream& out, std::ostream& err)
        { return run(args, out, err, history); };
    };
    // Each entry holds the command name, its usage line, its help text and the callback.
    return {
        {"new", "new [--force] FILE.slvrlib",
         "Writes a new library file: 200 init programs, the default favorites and\n"
         "equal-temperament user scales and octaves. An existing file is replaced only with --force.",
         withHistory(runNew)},
        {"info", "info FILE",
         "Reads a library, program, preset, scale or octave file (or a voicing editor\n"
         "file, .slvre_all) and prints tab-separated lines:\n"
         "  kind<TAB>library|program|preset|scale|octave|voicing-editor\n"
         "  preset<TAB>DataID<TAB>Name<TAB>Author<TAB>Version<TAB>NumOfProg<TAB>Date   (preset files)\n"
         "  program<TAB>N<TAB>NAME<TAB>VOICE MODE<TAB>VCO1 WAVE<TAB>VCO2 WAVE<TAB>SLIDER ASSIGN<TAB>TUNING\n"
         "  favorites<TAB>eight 0-based program numbers                     (libraries)\n"
         "  scale<TAB>N<TAB>HEX and octave<TAB>N<TAB>HEX                    (tuning bytes in hex)\n"
         "NAME is shown without its trailing spaces; numbers N count from 1. Read errors print 'read error "
         "N: MESSAGE' and exit 1.",
         withHistory(runInfo)},
        {"convert", "convert SRC DST [--program N] [--scale N] [--octave N]",
         "Reads SRC and writes DST as the kind its extension names:\n"
         "  library  from a library file or a voicing editor file (.slvre_all);\n"
         "  preset   from a preset file;\n"
         "  program  program N (default 1) of a library, preset, program or voicing editor file;\n"
         "  scale    user scale N (default 1) of a library or scale file;\n"
         "  octave   user octave N (default 1) of a library or octave file.\n"
         "Programs and tunings keep their Programmer and Comment. A library written from a\n"
         "library keeps the programs' texts; its tunings keep their bytes. Errors print\n"
         "'read error N: MESSAGE' or 'write error N: MESSAGE' and exit 1.",
         withHistory(runConvert)},
    };
}

} // namespace cli
