#pragma once

#include <iosfwd>
#include <juce_core/juce_core.h>

namespace data
{
class LibraryData;
class ProgramData;
class FavoriteData;
class ScaleTuningData;
class OctaveTuningData;
} // namespace data

namespace cli
{

// The tab-separated record lines of `info`, shared by the commands that print records.
class LibraryPrinter
{
public:
    // program<TAB>N<TAB>NAME<TAB>VOICE MODE<TAB>VCO1<TAB>VCO2<TAB>SLIDER<TAB>TUNING; number counts from 1.
    static void printProgram(std::ostream& out, int number, const data::ProgramData& program);
    static void printFavorites(std::ostream& out, const data::FavoriteData& favorites);
    static void printScale(std::ostream& out, int number, const data::ScaleTuningData& scale);
    static void printOctave(std::ostream& out, int number, const data::OctaveTuningData& octave);
    static void printLibrary(std::ostream& out, const data::LibraryData& library, bool withTunings);
};

} // namespace cli
