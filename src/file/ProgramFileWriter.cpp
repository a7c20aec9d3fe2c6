#include "file/ProgramFileWriter.h"

#include "file/ZipLibraryFileWriter.h"

namespace x58147_file
{

ProgramFileWriter::ProgramFileWriter(const x58147_data::ProgramData* program) : source(program) {}

int ProgramFileWriter::write(const juce::File& path)
{
    ZipLibraryFileWriter writer;
    writer.addProgramData(*source);
    return writer.writeLibraryFile(path);
}

} // namespace x58147_file
