#pragma once

#include "data/LibraryData.h"
#include "file/FileReader.h"

namespace file
{

class VoicingEditorFileHeaderReaderWriter;

// Imports the library file of the older voicing editor (".slvre_all"): 200
// programs with Programmer and Comment, and the favorites. The tunings stay as
// the target had them, since the format carries none.
class VoicingEditorLibraryDataImporter : public FileReader
{
public:
    static constexpr int numPrograms = 200;
    static constexpr int programChunkSize = 448;
    static constexpr int globalDataSize = 96;

    explicit VoicingEditorLibraryDataImporter(data::LibraryData* target);
    int read(const juce::File& path) override;

private:
    int readPrograms(juce::InputStream& in, juce::int64 position);
    int readProgram(juce::InputStream& in, juce::int64& position, int number);
    int readGlobalData(juce::InputStream& in, juce::int64 chunkStart);
    static int readChunk(juce::InputStream& in, juce::int64 chunkStart, const char* tag, int headerError,
                         int tagError, VoicingEditorFileHeaderReaderWriter& header, std::uint8_t* bytes,
                         int size);
    static juce::String readText(juce::InputStream& in, int length);

    data::LibraryData* target;
};

} // namespace file
