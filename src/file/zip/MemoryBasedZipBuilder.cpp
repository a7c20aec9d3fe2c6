#include "file/zip/MemoryBasedZipBuilder.h"

#include <zlib.h>

namespace file
{

namespace
{
constexpr size_t chunkSize = 2048;
constexpr juce::uint16 versionNeeded = 10;
constexpr juce::uint16 versionMadeBy = 20;
} // namespace

MemoryBasedZipBuilder::DataEntry::DataEntry(const juce::String& entryName, const juce::MemoryBlock& entryData,
                                            const juce::String& storedPath)
    : name(entryName), data(entryData), storedPathname(storedPath.isNotEmpty() ? storedPath : entryName)
{
}

juce::MemoryBlock MemoryBasedZipBuilder::deflate(const juce::MemoryBlock& source, int level,
                                                 juce::uint32& checksum)
{
    juce::MemoryOutputStream buffer;
    checksum = 0;
    {
        std::unique_ptr<juce::GZIPCompressorOutputStream> compressor;
        if (level > 0)
            compressor = std::make_unique<juce::GZIPCompressorOutputStream>(
                buffer, level, juce::GZIPCompressorOutputStream::windowBitsRaw);
        juce::OutputStream& out =
            compressor != nullptr ? static_cast<juce::OutputStream&>(*compressor) : buffer;

        auto* bytes = static_cast<const juce::uint8*>(source.getData());
        for (size_t done = 0; done < source.getSize(); done += chunkSize)
        {
            const auto count = juce::jmin(chunkSize, source.getSize() - done);
            checksum = static_cast<juce::uint32>(crc32(checksum, bytes + done, static_cast<uInt>(count)));
            out.write(bytes + done, count);
        }
        out.flush();
    }
    return buffer.getMemoryBlock();
}

bool MemoryBasedZipBuilder::DataEntry::writeData(juce::OutputStream& target, juce::int64 archiveStart)
{
    const auto compressed = deflate(data, compressionLevel, checksum);
    compressedSize = static_cast<juce::uint32>(compressed.getSize());
    headerStart = static_cast<juce::uint32>(target.getPosition() - archiveStart);

    target.writeInt(0x04034b50);
    target.writeShort(static_cast<short>(versionNeeded));
    writeFlagsAndSizes(target);
    target.writeShort(0); // extra field length
    target << storedPathname;
    return target.write(compressed.getData(), compressed.getSize());
}

// The fields from the general purpose flags to the name length, common to
// the local header and the directory entry.
void MemoryBasedZipBuilder::DataEntry::writeFlagsAndSizes(juce::OutputStream& target) const
{
    target.writeShort(0);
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
    for (auto& entry : entries)
        if (!entry->writeData(target, archiveStart))
            return false;

    const auto directoryStart = target.getPosition();
    for (auto& entry : entries)
        entry->writeDirectoryEntry(target);
    const auto directoryEnd = target.getPosition();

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
