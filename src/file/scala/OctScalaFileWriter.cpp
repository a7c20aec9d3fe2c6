/*
 * Writes the pointed-to tuning as a Scala scale with a 1200-cent period and as a 12-key keyboard
 * map. write stores the first cents value, which a later writeMap passes on as the map's offset,
 * so write must come first.
 */
#include "file/scala/OctScalaFileWriter.h"

#include "file/scala/ScalaTuningExporter.h"

namespace x58147_file
{

OctScalaFileWriter::OctScalaFileWriter(const x58147_data::TuneOctData* tuningToWrite) : tuning(tuningToWrite)
{
}

int OctScalaFileWriter::write(const juce::File& file)
{
    const auto cents = ScalaTuningExporter::centsOf(*tuning, true);
    lastOffset = cents.front();
    return ScalaTuningExporter::writeScale(file, cents, 1200);
}

int OctScalaFileWriter::writeMap(const juce::File& file)
{
    return ScalaTuningExporter::writeMap(file, 12, lastOffset);
}

} // namespace x58147_file
