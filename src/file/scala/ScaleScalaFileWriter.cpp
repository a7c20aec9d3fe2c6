/*
 * Writes a scale tuning as a Scala scale with a 12800-cent period and stores its first note's
 * cents in lastOffset; writeMap uses that stored value, so write must come first.
 */
#include "file/scala/ScaleScalaFileWriter.h"

#include "file/scala/ScalaTuningExporter.h"

namespace x58147_file
{

ScaleScalaFileWriter::ScaleScalaFileWriter(const x58147_data::TuneScaleData* tuningToWrite)
    : tuning(tuningToWrite)
{
}

int ScaleScalaFileWriter::write(const juce::File& file)
{
    const auto cents = ScalaTuningExporter::centsOf(*tuning, false);
    lastOffset = cents.front();
    return ScalaTuningExporter::writeScale(file, cents, 12800);
}

int ScaleScalaFileWriter::writeMap(const juce::File& file)
{
    return ScalaTuningExporter::writeMap(file, 128, lastOffset);
}

} // namespace x58147_file
