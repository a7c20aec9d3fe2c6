/*
 * Reads a library file and copies its first program into the target; read errors from the zip
 * reader pass through unchanged.
 */
#include "file/ProgramFileReader.h"

#include "file/FileErrorCodes.h"
#include "file/ZipLibraryFileReader.h"

namespace file
{

ProgramFileReader::ProgramFileReader(data::ProgramData* program) : target(program) {}

int ProgramFileReader::read(const juce::File& path)
{
    ZipLibraryFileReader reader(path);
    if (const auto result = reader.readAll(); result != ReadErrorNoError)
        return result;
    // With no program records, the target is left as it was.
    if (reader.programs.empty())
        return ReadErrorProgramDataMissing;
    *target = reader.programs.front().program;
    return ReadErrorNoError;
}

} // namespace file
