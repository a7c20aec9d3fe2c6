/*
 * Writes the single source program as a library file and returns the writer's error code.
 */
#include "file/ProgramFileWriter.h"

#include "file/ZipLibraryFileWriter.h"

namespace file
{

ProgramFileWriter::ProgramFileWriter(const data::ProgramData* program) : source(program) {}

int ProgramFileWriter::write(const juce::File& path)
{
    ZipLibraryFileWriter writer;
    writer.addProgramData(*source);
    return writer.writeLibraryFile(path);
}

} // namespace file
