/*
 * Writes the one source octave tuning as a tuning file through the zip writer and returns its
 * error code.
 */
#include "file/TuneOctFileWriter.h"

#include "file/ZipLibraryFileWriter.h"

namespace x58147_file
{

TuneOctFileWriter::TuneOctFileWriter(const x58147_data::TuneOctData* tuning) : source(tuning) {}

int TuneOctFileWriter::write(const juce::File& path)
{
    ZipLibraryFileWriter writer;
    writer.addTuneOctData(*source);
    return writer.writeTuningFile(path);
}

} // namespace x58147_file
