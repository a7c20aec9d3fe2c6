/*
 * Writes the one source scale tuning as a tuning file through the zip writer and returns its error
 * code.
 */
#include "file/TuneScaleFileWriter.h"

#include "file/ZipLibraryFileWriter.h"

namespace x58147_file
{

TuneScaleFileWriter::TuneScaleFileWriter(const x58147_data::TuneScaleData* tuning) : source(tuning) {}

int TuneScaleFileWriter::write(const juce::File& path)
{
    ZipLibraryFileWriter writer;
    writer.addTuneScaleData(*source);
    return writer.writeTuningFile(path);
}

} // namespace x58147_file
