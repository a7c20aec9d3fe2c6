#include "file/LibraryFileWriter.h"

#include "file/ZipLibraryFileWriter.h"

namespace x58147_file
{

LibraryFileWriter::LibraryFileWriter(const x58147_data::LibraryData* library) : source(library) {}

int LibraryFileWriter::write(const juce::File& path)
{
    ZipLibraryFileWriter writer;
    writer.addFavoriteData(source->getFavoriteData());
    for (int i = 0; i < source->numPrograms; ++i)
        writer.addProgramData(source->getProgram(i));
    for (int i = 0; i < source->numTunings; ++i)
        writer.addTuneScaleData(source->getTuneScale(i));
    for (int i = 0; i < source->numTunings; ++i)
        writer.addTuneOctData(source->getTuneOct(i));
    return writer.writeLibraryFile(path);
}

} // namespace x58147_file
