/*
 * Saves every slot of the source library as one zip library file. Members are queued on
 * ZipLibraryFileWriter in a fixed order (favorites, programs, scales, octaves) and written in a
 * single call at the end.
 */
#include "file/LibraryFileWriter.h"

#include "file/ZipLibraryFileWriter.h"

namespace file
{

LibraryFileWriter::LibraryFileWriter(const data::LibraryData* library) : source(library) {}

int LibraryFileWriter::write(const juce::File& path)
{
    ZipLibraryFileWriter writer;
    writer.addFavoriteData(source->getFavoriteData());
    for (int i = 0; i < source->numPrograms; ++i)
        writer.addProgramData(source->getProgram(i));
    for (int i = 0; i < source->numTunings; ++i)
        writer.addScaleTuningData(source->getScaleTuning(i));
    for (int i = 0; i < source->numTunings; ++i)
        writer.addOctaveTuningData(source->getOctaveTuning(i));
    // The zip writer's write error code is passed on unchanged.
    return writer.writeLibraryFile(path);
}

} // namespace file
