/*
 * Writes a text file: a first line of "! " and the information name ending in CR LF, then each
 * added entry's bytes, unchanged, in the order they were added. The text is built in memory and
 * then written in 2048-byte chunks, and a failed write deletes the partial file.
 */
#include "file/TextScalaFileWriter.h"

#include "file/FileErrorCodes.h"

#include <cstdio>

namespace x58147_file
{

namespace
{
constexpr size_t chunkSize = 2048;
} // namespace

TextScalaFileWriter::TextScalaFileWriter(FileInformation fileInformation)
    : information(std::move(fileInformation))
{
}

void TextScalaFileWriter::addEntry(DataEntry entry)
{
    entries.push_back(std::move(entry));
}

int TextScalaFileWriter::write(const juce::File& file) const
{
    // An existing file is deleted before anything is written; if that deletion fails, the call
    // stops and writes nothing.
    if (file.existsAsFile() && !file.deleteFile())
        return WriteErrorDeleteFile;

    juce::MemoryOutputStream text;
    text << "! " << information.name << "\r\n";
    for (const auto& entry : entries)
        text.write(entry.bytes.getData(), entry.bytes.getSize());

    juce::FileOutputStream stream(file);
    if (!stream.openedOk())
        return WriteErrorOpenFile;

    const auto* bytes = static_cast<const char*>(text.getData());
    for (size_t done = 0; done < text.getDataSize();)
    {
        // For 5000 bytes, the chunks are 2048, 2048 and 904.
        const auto length = std::min(chunkSize, text.getDataSize() - done);
        std::printf("byteRead:%04d\r\n", static_cast<int>(length));
        if (!stream.write(bytes + done, length))
        {
            stream.flush();
            file.deleteFile();
            return WriteErrorWriteData;
        }
        done += length;
    }
    stream.flush();
    if (stream.getStatus().failed())
    {
        file.deleteFile();
        return WriteErrorWriteData;
    }
    return WriteErrorNoError;
}

} // namespace x58147_file
