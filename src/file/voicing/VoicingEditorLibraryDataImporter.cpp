/*
 * Imports a voicing editor library file into LibraryData. It checks the tag of the file header,
 * then walks three chunks laid end to end; each header's payload length gives where the next chunk
 * starts. The chunk tagged 8147PrgS holds 200 program chunks read one after another. Each gives
 * 448 bytes of program data, followed by the Programmer and Comment texts. The 8147GlbD chunk
 * supplies the favorites. Each failure returns its own read error code at once, and programs
 * already imported stay set in the target.
 */
#include "file/voicing/VoicingEditorLibraryDataImporter.h"

#include "base/TextDecoder.h"
#include "file/FileErrorCodes.h"
#include "file/voicing/VoicingEditorFileHeaderReaderWriter.h"

namespace file
{

namespace
{
// Sizes of the fields that follow each program's 448 bytes, in the order readProgram consumes
// them. favoritesOffset indexes into the 96 global bytes.
constexpr int headerSize = VoicingEditorFileHeaderReaderWriter::headerSize;
constexpr int skippedAfterProgram = 32;
constexpr int programmerLength = 24;
constexpr int commentLength = 64;
constexpr int unusedAfterComment = 24;
constexpr int favoritesOffset = 64;
} // namespace

VoicingEditorLibraryDataImporter::VoicingEditorLibraryDataImporter(data::LibraryData* library)
    : target(library)
{
}

// The buffer is zeroed, so bytes that a short read leaves unfilled are zero and not undefined.
juce::String VoicingEditorLibraryDataImporter::readText(juce::InputStream& in, int length)
{
    juce::HeapBlock<juce::uint8> bytes(static_cast<size_t>(length), true);
    in.read(bytes.get(), length);
    return base::TextDecoder::latin1(bytes.get(), static_cast<size_t>(length));
}

int VoicingEditorLibraryDataImporter::read(const juce::File& path)
{
    juce::FileInputStream in(path);
    if (!in.openedOk())
        return ReadErrorOpenFile;

    VoicingEditorFileHeaderReaderWriter header;
    if (header.read(in) != 0)
        return ReadErrorInvalidType2;
    if (header.tag != "8147AllD")
        return ReadErrorInvalidType3;

    // The first chunk starts right after the 32-byte file header.
    juce::int64 chunkStart = headerSize;
    // Exactly three chunks are visited; a chunk with any other tag is just stepped over by its
    // payload length.
    for (int chunk = 0; chunk < 3; ++chunk)
    {
        in.setPosition(chunkStart);
        if (header.read(in) != 0)
            return ReadErrorInvalidType1;

        if (header.tag == "8147PrgS")
        {
            in.setPosition(chunkStart);
            if (header.read(in) != 0)
                return ReadErrorInvalidType4;
            // The file is refused before any program is touched unless it announces exactly 200
            // records.
            if (header.recordCount != numPrograms)
                return ReadErrorInvalidProgramNumber;
            if (const auto result = readPrograms(in, chunkStart + headerSize); result != ReadErrorNoError)
                return result;
        }
        else if (header.tag == "8147GlbD")
        {
            if (const auto result = readGlobalData(in, chunkStart); result != ReadErrorNoError)
                return result;
        }
        // Example: a chunk at 32 with payload length 1000 puts the next chunk at 32 + 32 + 1000 =
        // 1064.
        chunkStart += headerSize + static_cast<juce::int64>(header.payloadLength);
    }
    return ReadErrorNoError;
}

int VoicingEditorLibraryDataImporter::readPrograms(juce::InputStream& in, juce::int64 position)
{
    for (int i = 0; i < numPrograms; ++i)
        if (const auto result = readProgram(in, position, i); result != ReadErrorNoError)
            return result;
    return ReadErrorNoError;
}

// Reads a chunk's header and the first bytes of its payload. A file cut off inside
// those bytes would leave them undefined, so it is refused.
int VoicingEditorLibraryDataImporter::readChunk(juce::InputStream& in, juce::int64 chunkStart,
                                                const char* tag, int headerError, int tagError,
                                                VoicingEditorFileHeaderReaderWriter& header,
                                                std::uint8_t* bytes, int size)
{
    // The payload is read from chunkStart + 32 whatever headerLength says. The header is kept for
    // its tag and payload length.
    in.setPosition(chunkStart);
    if (header.read(in) != 0)
        return headerError;
    if (header.tag != tag)
        return tagError;
    in.setPosition(chunkStart + headerSize);
    return in.read(bytes, size) == size ? ReadErrorNoError : ReadErrorReadData;
}

// Each program chunk's payload holds 448 bytes of data, 32 skipped bytes, a 24-byte Programmer, a
// 64-byte Comment and 24 unused bytes. The next program is found from payloadLength and not from
// these reads.
int VoicingEditorLibraryDataImporter::readProgram(juce::InputStream& in, juce::int64& position, int number)
{
    VoicingEditorFileHeaderReaderWriter header;
    std::uint8_t bytes[programChunkSize];
    if (const auto result = readChunk(in, position, "8147PrgD", ReadErrorInvalidType5, ReadErrorInvalidType6,
                                      header, bytes, programChunkSize);
        result != ReadErrorNoError)
        return result;

    auto& program = target->getProgram(number);
    program.setBytes(bytes, programChunkSize);
    in.skipNextBytes(skippedAfterProgram);
    // The information is copied, changed and set back, so its other fields keep their values.
    auto information = program.getInformation();
    information.setProgrammer(readText(in, programmerLength));
    information.setComment(readText(in, commentLength));
    in.skipNextBytes(unusedAfterComment);
    program.setInformation(information);

    position += headerSize + static_cast<juce::int64>(header.payloadLength);
    return ReadErrorNoError;
}

// Favorites are the bytes from offset 64, one per slot, written into favorite list 0. Only program
// numbers 0 to 199 are taken.
int VoicingEditorLibraryDataImporter::readGlobalData(juce::InputStream& in, juce::int64 chunkStart)
{
    VoicingEditorFileHeaderReaderWriter header;
    std::uint8_t bytes[globalDataSize];
    if (const auto result = readChunk(in, chunkStart, "8147GlbD", ReadErrorInvalidType7,
                                      ReadErrorInvalidType8, header, bytes, globalDataSize);
        result != ReadErrorNoError)
        return result;
    // A number beyond the programs would reach the synthesizer as some other program:
    // that slot keeps its value.
    for (int slot = 0; slot < data::FavoriteData::numSlots; ++slot)
        if (bytes[favoritesOffset + slot] < data::LibraryData::numPrograms)
            target->getFavoriteData().setFavorite(0, slot, bytes[favoritesOffset + slot]);
    return ReadErrorNoError;
}

} // namespace file
