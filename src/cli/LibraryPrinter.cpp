/*
 * Writes a library as tab-separated record lines: one line per program, then a favorites line,
 * then optionally one hex line per user scale and per user octave. printLibrary calls the
 * per-record printers in that order and numbers programs and tunings from 1. Each printer writes
 * one newline-terminated line to the given stream and keeps no state.
 */
#include "cli/LibraryPrinter.h"

#include "cli/CliText.h"
#include "data/LibraryData.h"
#include "data/ProgramParameterDescriptor.h"
#include "data/ProgramTuning.h"

#include <ostream>

namespace cli
{

namespace
{
// Gives the bytes as hex text with no separator between bytes (a group size of 0); the size is
// narrowed to int for JUCE.
juce::String hex(const std::uint8_t* bytes, size_t size)
{
    return juce::String::toHexString(bytes, static_cast<int>(size), 0);
}
} // namespace

void LibraryPrinter::printProgram(std::ostream& out, int number, const data::ProgramData& program)
{
    using Descriptor = data::ProgramParameterDescriptor;
    // Trailing spaces are trimmed from the name before it goes through CliText::printable. The
    // voice mode, VCO wave and slider columns come as display text from the parameter descriptors,
    // and the last column is the entry name for the program's tuning index.
    out << "program\t" << number << "\t" << CliText::printable(program.getProgramName().trimEnd()) << "\t"
        << Descriptor::voiceMode().getText(program) << "\t" << Descriptor::vco1Wave().getText(program) << "\t"
        << Descriptor::vco2Wave().getText(program) << "\t" << Descriptor::sliderAssign().getText(program)
        << "\t" << data::ProgramTuning::getEntryName(program.getTuningIndex()) << "\n";
}

void LibraryPrinter::printFavorites(std::ostream& out, const data::FavoriteData& favorites)
{
    // getFavorite is called with first argument 0 for every slot, so the line holds numSlots
    // numbers joined by single spaces.
    juce::StringArray numbers;
    for (int slot = 0; slot < data::FavoriteData::numSlots; ++slot)
        numbers.add(juce::String(favorites.getFavorite(0, slot)));
    out << "favorites\t" << numbers.joinIntoString(" ") << "\n";
}

void LibraryPrinter::printScale(std::ostream& out, int number, const data::ScaleTuningData& scale)
{
    out << "scale\t" << number << "\t" << hex(scale.getBytes(), scale.size) << "\n";
}

void LibraryPrinter::printOctave(std::ostream& out, int number, const data::OctaveTuningData& octave)
{
    out << "octave\t" << number << "\t" << hex(octave.getBytes(), octave.size) << "\n";
}

void LibraryPrinter::printLibrary(std::ostream& out, const data::LibraryData& library, bool withTunings)
{
    // Index i is printed as number i + 1, so the first program appears as 1.
    for (int i = 0; i < library.numPrograms; ++i)
        printProgram(out, i + 1, library.getProgram(i));
    printFavorites(out, library.getFavoriteData());
    // Without tunings the output ends after the favorites line. With tunings, all scale lines come
    // before all octave lines; they are not interleaved.
    if (!withTunings)
        return;
    for (int i = 0; i < library.numTunings; ++i)
        printScale(out, i + 1, library.getScaleTuning(i));
    for (int i = 0; i < library.numTunings; ++i)
        printOctave(out, i + 1, library.getOctaveTuning(i));
}

} // namespace cli
