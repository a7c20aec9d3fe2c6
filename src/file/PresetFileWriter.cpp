/*
 * Writes the preset information and then programs 0 to numPrograms − 1 in order into one library
 * file, and returns the writer's error code.
 */
#include "file/PresetFileWriter.h"

#include "file/ZipLibraryFileWriter.h"

namespace file
{

PresetFileWriter::PresetFileWriter(const data::PresetData* preset) : source(preset) {}

int PresetFileWriter::write(const juce::File& path)
{
    ZipLibraryFileWriter writer;
    writer.addPresetInformation(source->getPresetInformation());
    for (int i = 0; i < source->numPrograms; ++i)
        writer.addProgramData(source->getProgram(i));
    return writer.writeLibraryFile(path);
}

} // namespace file
