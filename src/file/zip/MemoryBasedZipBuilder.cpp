/*
 * Writes a ZIP archive from members held in memory. Each member gets a local header and its stored
 * or raw-deflated bytes, then a central directory entry that points back at that header, then the
 * end record with counts, directory size and offset. Offsets are measured from where the archive
 * starts in the target stream. writeData must run for an entry before writeDirectoryEntry, because
 * it fills in the checksum, compressed size and header offset that the directory repeats.
 * Compression uses a per-thread cache of zlib deflaters, one per level, and identical content at
 * the same level is compressed only once per archive.
 */
#include "file/zip/MemoryBasedZipBuilder.h"

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <zlib.h>

namespace file
{

namespace
{
constexpr juce::uint16 versionNeeded = 10;
constexpr juce::uint16 versionMadeBy = 20;

// A raw deflate stream, reset for every block it compresses.
class RawDeflater
{
public:
    // Negative window bits select raw deflate with no zlib header or trailer, which is what ZIP
    // method 8 stores. If setup fails, ready stays false and compress refuses.
    explicit RawDeflater(int level)
    {
        ready = deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    }

    ~RawDeflater()
    {
        if (ready)
            deflateEnd(&stream);
    }

    // deflateReset starts a fresh stream but keeps the allocated state. Z_FINISH is repeated until
    // Z_STREAM_END. Z_OK means the 16 KB output buffer filled and more output follows; any other
    // result is a failure.
    bool compress(const juce::uint8* data, size_t size, juce::OutputStream& out)
    {
        if (!ready || deflateReset(&stream) != Z_OK)
            return false;
        stream.next_in = const_cast<Bytef*>(data);
        stream.avail_in = static_cast<uInt>(size);
        for (;;)
        {
            stream.next_out = output.data();
            stream.avail_out = static_cast<uInt>(output.size());
            const auto result = ::deflate(&stream, Z_FINISH);
            if (result != Z_OK && result != Z_STREAM_END)
                return false;
            // Only the produced part of the buffer is written: its size minus what is left in
            // avail_out.
            if (!out.write(output.data(), output.size() - stream.avail_out))
                return false;
            if (result == Z_STREAM_END)
                return true;
        }
    }

private:
    z_stream stream{};
    bool ready = false;
    std::array<Bytef, 16384> output{};

    JUCE_DECLARE_NON_COPYABLE(RawDeflater)
};
} // namespace

// An empty stored path falls back to the entry name.
MemoryBasedZipBuilder::DataEntry::DataEntry(const juce::String& entryName, const juce::MemoryBlock& entryData,
                                            const juce::String& storedPath)
    : name(entryName), data(entryData), storedPathname(storedPath.isNotEmpty() ? storedPath : entryName)
{
}

bool MemoryBasedZipBuilder::deflate(const juce::MemoryBlock& source, int level, juce::uint32& checksum,
                                    juce::MemoryBlock& compressed)
{
    auto* bytes = static_cast<const juce::uint8*>(source.getData());
    // ZIP records the CRC-32 of the uncompressed bytes, so it is computed before any compression.
    // At level 0 or below, the member is stored as a plain copy.
    checksum = static_cast<juce::uint32>(crc32_z(0, bytes, source.getSize()));
    if (level <= 0)
    {
        compressed = source;
        return true;
    }

    // A library has some four hundred members; a fresh compressor for each would
    // allocate and free its quarter-megabyte state every time.
    thread_local std::map<int, std::unique_ptr<RawDeflater>> deflaters;
    // Deflaters live until their thread ends, one per level, and are reset for each block.
    auto& deflater = deflaters[level];
    if (deflater == nullptr)
        deflater = std::make_unique<RawDeflater>(level);
    // The stream writes into compressed from its start; the block is trimmed to the written size
    // when buffer goes out of scope at return.
    juce::MemoryOutputStream buffer(compressed, false);
    return deflater->compress(bytes, source.getSize(), buffer);
}

bool MemoryBasedZipBuilder::DataEntry::writeData(juce::OutputStream& target, juce::int64 archiveStart,
                                                 const Compressed& stored)
{
    checksum = stored.checksum;
    compressedSize = static_cast<juce::uint32>(stored.bytes.getSize());
    // The header offset is taken relative to archiveStart, so the archive stays valid when written
    // after other data in the same stream.
    headerStart = static_cast<juce::uint32>(target.getPosition() - archiveStart);

    // Local file header signature. All integers go out little-endian, as JUCE's writeInt and
    // writeShort write them.
    target.writeInt(0x04034b50);
    target.writeShort(static_cast<short>(versionNeeded));
    writeFlagsAndSizes(target);
    target.writeShort(0); // extra field length
    // The name's UTF-8 bytes are written with no terminator, matching the length field written by
    // writeFlagsAndSizes.
    target << storedPathname;
    return target.write(stored.bytes.getData(), stored.bytes.getSize());
}

// The fields from the general purpose flags to the name length, common to
// the local header and the directory entry.
void MemoryBasedZipBuilder::DataEntry::writeFlagsAndSizes(juce::OutputStream& target) const
{
    target.writeShort(0);
    // Method 8 (deflate) for a level above 0, otherwise 0 (stored). This matches what deflate()
    // produced for the same level.
    target.writeShort(compressionLevel > 0 ? 8 : 0);
    target.writeShort(static_cast<short>(dosTime));
    target.writeShort(static_cast<short>(dosDate));
    target.writeInt(static_cast<int>(checksum));
    target.writeInt(static_cast<int>(compressedSize));
    target.writeInt(static_cast<int>(data.getSize()));
    target.writeShort(static_cast<short>(storedPathname.getNumBytesAsUTF8()));
}

void MemoryBasedZipBuilder::DataEntry::writeDirectoryEntry(juce::OutputStream& target) const
{
    target.writeInt(0x02014b50);
    target.writeShort(static_cast<short>(versionMadeBy));
    target.writeShort(static_cast<short>(versionNeeded));
    writeFlagsAndSizes(target);
    target.writeShort(0); // extra field length
    target.writeShort(0); // comment length
    target.writeShort(0); // disk number
    target.writeShort(0); // internal attributes
    target.writeInt(0);   // external attributes
    // Offset of this member's local header, set by writeData.
    target.writeInt(static_cast<int>(headerStart));
    target << storedPathname;
}

void MemoryBasedZipBuilder::addEntry(const juce::String& name, const juce::MemoryBlock& data,
                                     const juce::String& storedPathname)
{
    entries.push_back(std::make_unique<DataEntry>(name, data, storedPathname));
}

bool MemoryBasedZipBuilder::writeToStream(juce::OutputStream& target)
{
    const auto archiveStart = target.getPosition();
    // Members often hold the same bytes (every empty program information is alike), and
    // the same bytes compress the same: each distinct content is deflated once.
    std::map<std::pair<int, std::string_view>, Compressed> compressedContents;
    for (auto& entry : entries)
    {
        // The key views the entry's own bytes in place; the entries outlive the map, so the views
        // stay valid throughout.
        const std::string_view content(static_cast<const char*>(entry->data.getData()),
                                       entry->data.getSize());
        // A default Compressed is built only for a new level and content pair. A repeated pair
        // reuses the bytes and checksum already computed.
        const auto [stored, isNew] = compressedContents.try_emplace({entry->compressionLevel, content});
        auto& compressed = stored->second;
        if (isNew && !deflate(entry->data, entry->compressionLevel, compressed.checksum, compressed.bytes))
            return false;
        if (!entry->writeData(target, archiveStart, compressed))
            return false;
    }

    const auto directoryStart = target.getPosition();
    for (auto& entry : entries)
        entry->writeDirectoryEntry(target);
    const auto directoryEnd = target.getPosition();

    // End of central directory record: both disk numbers 0, the entry count for this disk and in
    // total, the directory size and offset, and an empty comment.
    target.writeInt(0x06054b50);
    target.writeShort(0);
    target.writeShort(0);
    target.writeShort(static_cast<short>(entries.size()));
    target.writeShort(static_cast<short>(entries.size()));
    target.writeInt(static_cast<int>(directoryEnd - directoryStart));
    target.writeInt(static_cast<int>(directoryStart - archiveStart));
    target.writeShort(0);
    target.flush();
    return true;
}

} // namespace file
