/*
 * Imports a voicing editor library file into library data. After a file header tagged 8147AllD
 * come three chunks, each led by its own header whose payload length locates the next chunk. A
 * program-set chunk must declare numPrograms records; each record is a program-data chunk whose
 * bytes, programmer and comment fill one program. A global chunk supplies the favorite bytes, and
 * other tags are passed over.
 */
#include "file/VoicingEditorLibraryDataImporter.h"

#include "file/FileErrorCodes.h"
#include "file/TextDecoder.h"
#include "file/VoicingEditorFileHeaderReaderWriter.h"

namespace x58147_file
{

namespace
{
constexpr int headerSize = VoicingEditorFileHeaderReaderWriter::headerSize;
// These are the byte counts after each program's data bytes, in reading order: skipped bytes,
// programmer, comment and an unused tail.
constexpr int skippedAfterProgram = 32;
constexpr int programmerLength = 24;
constexpr int commentLength = 64;
constexpr int unusedAfterComment = 24;
constexpr int favoritesOffset = 64;
} // namespace

VoicingEditorLibraryDataImporter::VoicingEditorLibraryDataImporter(x58147_data::LibraryData* library)
    : target(library)
{
}

juce::String VoicingEditorLibraryDataImporter::readText(juce::InputStream& in, int length)
{
    // The zero-filled buffer leaves zeros where a short read stops, and the Latin-1 decoder ends
    // the text at the first zero byte.
    juce::HeapBlock<juce::uint8> bytes(static_cast<size_t>(length), true);
    in.read(bytes.get(), length);
    return file::TextDecoder::latin1(bytes.get(), static_cast<size_t>(length));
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

    // Chunk headers begin right after the file header; with a first payload length P, the second
    // chunk starts at 2 × headerSize + P.
    juce::int64 chunkStart = headerSize;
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
            // A set that declares any other number of programs is refused before any program is
            // touched.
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
        // header still holds this chunk's header, because readPrograms and readGlobalData read
        // into their own local headers.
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

// position enters at this program chunk's header and leaves at the next one; readPrograms passes
// its own copy, so the advance stays inside the set.
int VoicingEditorLibraryDataImporter::readProgram(juce::InputStream& in, juce::int64& position, int number)
{
    VoicingEditorFileHeaderReaderWriter header;
    in.setPosition(position);
    if (header.read(in) != 0)
        return ReadErrorInvalidType5;
    if (header.tag != "8147PrgD")
        return ReadErrorInvalidType6;

    // A file cut off inside the program bytes would leave them undefined: refuse it.
    std::uint8_t bytes[programChunkSize];
    in.setPosition(position + headerSize);
    if (in.read(bytes, programChunkSize) != programChunkSize)
        return ReadErrorReadData;

    auto& program = target->getProgram(number);
    program.setBytes(bytes, programChunkSize);
    in.skipNextBytes(skippedAfterProgram);
    // The information is copied, edited and set back, so only the programmer and the comment
    // change.
    auto information = program.getInformation();
    information.setProgrammer(readText(in, programmerLength));
    information.setComment(readText(in, commentLength));
    in.skipNextBytes(unusedAfterComment);
    program.setInformation(information);

    // The advance uses the declared payload length, not the bytes consumed, so extra bytes in a
    // chunk are skipped.
    position += headerSize + static_cast<juce::int64>(header.payloadLength);
    return ReadErrorNoError;
}

int VoicingEditorLibraryDataImporter::readGlobalData(juce::InputStream& in, juce::int64 chunkStart)
{
    VoicingEditorFileHeaderReaderWriter header;
    in.setPosition(chunkStart);
    if (header.read(in) != 0)
        return ReadErrorInvalidType7;
    if (header.tag != "8147GlbD")
        return ReadErrorInvalidType8;

    juce::uint8 bytes[globalDataSize];
    in.setPosition(chunkStart + headerSize);
    if (in.read(bytes, globalDataSize) != globalDataSize)
        return ReadErrorReadData;
    // Slot n takes global data byte 64 + n; for example, slot 2 reads byte 66.
    for (int slot = 0; slot < x58147_data::FavoriteData::numSlots; ++slot)
        target->getFavoriteData().setFavorite(0, slot, bytes[favoritesOffset + slot]);
    return ReadErrorNoError;
}

} // namespace x58147_file
