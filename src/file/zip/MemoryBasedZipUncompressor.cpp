/*
 * Reads a ZIP archive file on demand. The constructor finds the end record near the file's end and
 * parses the central directory into entry information. uncompressEntry reads one member through
 * ZipInputStream, which exposes exactly the member's compressed bytes after its local header, and
 * inflates them as raw deflate when the method field is non-zero. Unpacked contents are kept by
 * file name for getEntryData and containsEntry. Limits per member and over all unpacked data are
 * checked before reading. A member that yields more bytes than its directory size is refused.
 * Errors come back as messages, empty on success.
 */
#include "file/zip/MemoryBasedZipUncompressor.h"

#include "base/TextDecoder.h"

namespace file
{

namespace
{
constexpr int endRecordSize = 22;
constexpr int directoryRecordSize = 46;
constexpr int localHeaderSize = 30;
constexpr int scanBufferSize = 8192;
constexpr int inflateBufferSize = 32768;
constexpr juce::int64 searchRange = 1024;

// ZIP fields are little-endian; these assemble them byte by byte, independent of the host's byte
// order.
juce::uint16 readUInt16(const juce::uint8* p)
{
    return static_cast<juce::uint16>(p[0] | (p[1] << 8));
}

juce::uint32 readUInt32(const juce::uint8* p)
{
    return static_cast<juce::uint32>(p[0]) | (static_cast<juce::uint32>(p[1]) << 8) |
           (static_cast<juce::uint32>(p[2]) << 16) | (static_cast<juce::uint32>(p[3]) << 24);
}

// Returned by reference for unknown names and indexes, so callers get an empty block or default
// entry instead of an invalid reference.
const juce::MemoryBlock emptyBlock;
const MemoryBasedZipUncompressor::EntryInformation emptyEntry;
} // namespace

// Each stream opens its own input on the archive. The data start is 30 bytes plus the name and
// extra lengths taken from the local header, which may differ from the directory's. headerSize
// stays 0 when the read or signature fails, and that marks the stream invalid.
MemoryBasedZipUncompressor::ZipInputStream::ZipInputStream(MemoryBasedZipUncompressor& owner,
                                                           const EntryInformation& entryToRead)
    : entry(entryToRead), input(owner.source.createInputStream())
{
    if (input == nullptr)
        return;
    fileLength = input->getTotalLength();
    juce::uint8 header[localHeaderSize];
    if (input->setPosition(entry.streamOffset) && input->read(header, localHeaderSize) == localHeaderSize &&
        readUInt32(header) == 0x04034b50)
        headerSize = localHeaderSize + readUInt16(header + 26) + readUInt16(header + 28);
}

// The whole compressed range must lie inside the file.
bool MemoryBasedZipUncompressor::ZipInputStream::isValid() const
{
    return headerSize > 0 &&
           static_cast<juce::int64>(entry.streamOffset) + headerSize + entry.compressedSize <= fileLength;
}

juce::int64 MemoryBasedZipUncompressor::ZipInputStream::getTotalLength()
{
    return entry.compressedSize;
}

bool MemoryBasedZipUncompressor::ZipInputStream::isExhausted()
{
    return headerSize <= 0 || position >= entry.compressedSize;
}

// Each read seeks to streamOffset + headerSize + position, so position is the only state kept.
// Example: compressedSize 100, position 90 and a 32-byte request read 10 bytes.
int MemoryBasedZipUncompressor::ZipInputStream::read(void* destBuffer, int maxBytesToRead)
{
    if (headerSize <= 0)
        return 0;
    const auto count = static_cast<int>(juce::jmin(
        static_cast<juce::int64>(maxBytesToRead), static_cast<juce::int64>(entry.compressedSize) - position));
    if (count <= 0 || !input->setPosition(entry.streamOffset + headerSize + position))
        return 0;
    const auto numRead = input->read(destBuffer, count);
    if (numRead > 0)
        position += numRead;
    return juce::jmax(0, numRead);
}

juce::int64 MemoryBasedZipUncompressor::ZipInputStream::getPosition()
{
    return position;
}

// The position is clamped to 0 .. compressedSize and always reports success.
bool MemoryBasedZipUncompressor::ZipInputStream::setPosition(juce::int64 newPosition)
{
    position = juce::jlimit(static_cast<juce::int64>(0), static_cast<juce::int64>(entry.compressedSize),
                            newPosition);
    return true;
}

MemoryBasedZipUncompressor::MemoryBasedZipUncompressor(const juce::File& archive) : source(archive)
{
    readDirectory();
}

// Scans backwards in 22-byte windows over at most the last 1024 bytes. Before each read, the first
// 4 bytes of the window above are copied to buffer + 22. That way a signature starting at offsets
// 19 to 21 is still matched across the two windows, which is why the buffer holds 32 bytes. On the
// first pass those 4 bytes are zero.
bool MemoryBasedZipUncompressor::findEndRecord(juce::InputStream& input, int& numEntries,
                                               juce::int64& directoryOffset)
{
    juce::BufferedInputStream in(input, scanBufferSize);
    const auto totalLength = in.getTotalLength();
    auto pos = totalLength;
    const auto lowest = juce::jmax(static_cast<juce::int64>(0), totalLength - searchRange);
    juce::uint8 buffer[32] = {};

    while (pos > lowest)
    {
        pos = juce::jmax(static_cast<juce::int64>(0), pos - endRecordSize);
        std::memcpy(buffer + endRecordSize, buffer, 4);
        if (!in.setPosition(pos) || in.read(buffer, endRecordSize) != endRecordSize)
            return false;

        for (int i = 0; i < endRecordSize; ++i)
        {
            if (readUInt32(buffer + i) != 0x06054b50)
                continue;
            juce::uint8 record[endRecordSize];
            if (!in.setPosition(pos + i) || in.read(record, endRecordSize) != endRecordSize)
                return false;
            // The total entry count sits at offset 10 of the end record and the directory offset
            // at 16.
            numEntries = readUInt16(record + 10);
            directoryOffset = readUInt32(record + 16);
            return true;
        }
    }
    return false;
}

void MemoryBasedZipUncompressor::readDirectory()
{
    std::unique_ptr<juce::InputStream> input(source.createInputStream());
    if (input == nullptr)
        return;

    int numEntries = 0;
    juce::int64 directoryOffset = 0;
    if (!findEndRecord(*input, numEntries, directoryOffset))
        return;

    // The directory is read from its offset to the end of the file, end record included, and the
    // whole span must not exceed maximumMemberSize.
    const auto totalLength = input->getTotalLength();
    if (directoryOffset < 0 || directoryOffset >= totalLength)
        return;
    const auto size = totalLength - directoryOffset;
    if (size > maximumMemberSize)
        return;

    juce::MemoryBlock directory(static_cast<size_t>(size));
    if (!input->setPosition(directoryOffset) ||
        input->read(directory.getData(), static_cast<int>(size)) != static_cast<int>(size))
        return;

    const auto* bytes = static_cast<const juce::uint8*>(directory.getData());
    juce::int64 p = 0;
    for (int i = 0; i < numEntries; ++i)
    {
        // Parsing stops at the first record that does not fit, so there may be fewer entries than
        // announced.
        if (p + directoryRecordSize > size)
            break;
        const auto* record = bytes + p;
        const auto nameLength = readUInt16(record + 28);
        if (p + directoryRecordSize + nameLength > size)
            break;

        EntryInformation entry;
        // Any non-zero method counts as compressed and is later inflated as deflate.
        entry.compressed = readUInt16(record + 10) != 0;
        entry.fileTime = readUInt16(record + 12);
        entry.fileDate = readUInt16(record + 14);
        entry.compressedSize = readUInt32(record + 20);
        entry.uncompressedSize = readUInt32(record + 24);
        entry.streamOffset = readUInt32(record + 42);
        entry.filename = base::TextDecoder::utf8(record + directoryRecordSize, nameLength);
        entries.push_back(entry);

        // The next record follows this one's name, extra field and comment, whose lengths sit at
        // offsets 30 and 32.
        p += directoryRecordSize + nameLength + readUInt16(record + 30) + readUInt16(record + 32);
    }
}

int MemoryBasedZipUncompressor::getNumEntries() const
{
    return static_cast<int>(entries.size());
}

const MemoryBasedZipUncompressor::EntryInformation&
MemoryBasedZipUncompressor::getEntryInformation(int index) const
{
    return juce::isPositiveAndBelow(index, getNumEntries()) ? entries[static_cast<size_t>(index)]
                                                            : emptyEntry;
}

juce::String MemoryBasedZipUncompressor::readMember(const EntryInformation& entry, juce::MemoryBlock& result)
{
    // The size checks come before any byte is read. A stored member must have equal compressed and
    // uncompressed sizes.
    const juce::String notSupported = "Member sizes are not supported: " + entry.filename;
    if (entry.uncompressedSize > maximumMemberSize ||
        totalUnpacked + entry.uncompressedSize > maximumTotalSize ||
        (!entry.compressed && entry.compressedSize != entry.uncompressedSize))
        return notSupported;

    ZipInputStream zipStream(*this, entry);
    if (!zipStream.isValid())
        return notSupported;

    std::unique_ptr<juce::InputStream> reader;
    juce::InputStream* in = &zipStream;
    if (entry.compressed)
    {
        // The decompressor only borrows zipStream (false) and the buffered stream owns the
        // decompressor (true). reader is declared after zipStream, so it is destroyed first.
        reader = std::make_unique<juce::BufferedInputStream>(
            new juce::GZIPDecompressorInputStream(
                &zipStream, false, juce::GZIPDecompressorInputStream::deflateFormat, entry.uncompressedSize),
            inflateBufferSize, true);
        in = reader.get();
    }

    // One byte more than announced is read, so that a member inflating beyond its size is caught.
    const auto limit = static_cast<size_t>(entry.uncompressedSize) + 1;
    juce::MemoryOutputStream out(result, false);
    char chunk[inflateBufferSize];
    // Example: uncompressedSize 10 allows up to 11 bytes, and an 11th byte makes the member
    // refused below.
    while (out.getDataSize() < limit)
    {
        const auto wanted = static_cast<int>(juce::jmin(sizeof(chunk), limit - out.getDataSize()));
        const auto numRead = in->read(chunk, wanted);
        if (numRead <= 0)
            break;
        out.write(chunk, static_cast<size_t>(numRead));
    }
    out.flush();
    // result is trimmed to the bytes actually written.
    result.setSize(out.getDataSize());
    if (result.getSize() > entry.uncompressedSize)
        return notSupported;
    return {};
}

juce::String MemoryBasedZipUncompressor::uncompressEntry(int index)
{
    if (!juce::isPositiveAndBelow(index, getNumEntries()))
        return "Failed to open the zip file for reading";
    const auto& entry = entries[static_cast<size_t>(index)];
    // A name ending in "/" is a folder entry and has no data to unpack.
    if (entry.filename.endsWith("/"))
        return "Folder entry is not supported: " + entry.filename;

    juce::MemoryBlock data;
    const auto error = readMember(entry, data);
    if (error.isNotEmpty())
        return error;
    // totalUnpacked grows only after a member is read successfully, and maximumTotalSize is
    // checked against it for every later member.
    totalUnpacked += static_cast<juce::int64>(data.getSize());
    unpacked.emplace(entry.filename, std::move(data));
    return {};
}

juce::String MemoryBasedZipUncompressor::uncompressAllEntries()
{
    // Stops at the first failing entry; members unpacked before it stay available.
    for (int i = 0; i < getNumEntries(); ++i)
    {
        const auto error = uncompressEntry(i);
        if (error.isNotEmpty())
            return error;
    }
    return {};
}

const juce::MemoryBlock& MemoryBasedZipUncompressor::getEntryData(const juce::String& name) const
{
    const auto found = unpacked.find(name);
    // A missing name gives the same empty block as an empty member; containsEntry tells the two
    // apart.
    return found != unpacked.end() ? found->second : emptyBlock;
}

bool MemoryBasedZipUncompressor::containsEntry(const juce::String& name) const
{
    return unpacked.find(name) != unpacked.end();
}

} // namespace file
