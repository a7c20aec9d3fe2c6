#pragma once

#include <juce_core/juce_core.h>
#include <memory>
#include <vector>

namespace file
{

// Collects named byte blocks and writes them, in the order added, as one ZIP
// archive (raw deflate, level 5, fixed date and time so that the same members
// always give the same bytes).
class MemoryBasedZipBuilder
{
public:
    // The member date and time of every archive: 2013-01-01 00:00:00 in DOS form.
    static constexpr juce::uint16 dosTime = 0x0000;
    static constexpr juce::uint16 dosDate = 0x4221;

    // A member's bytes as stored, and the checksum of the bytes they hold.
    struct Compressed
    {
        juce::uint32 checksum = 0;
        juce::MemoryBlock bytes;
    };

    class DataEntry
    {
    public:
        DataEntry(const juce::String& name, const juce::MemoryBlock& data,
                  const juce::String& storedPathname);
        virtual ~DataEntry() = default;

        // The local header and the member's bytes, as `stored` holds them compressed.
        bool writeData(juce::OutputStream& target, juce::int64 archiveStart, const Compressed& stored);
        void writeDirectoryEntry(juce::OutputStream& target) const;

        juce::String name;
        juce::MemoryBlock data;
        int compressionLevel = 5;
        juce::String storedPathname;
        juce::uint32 checksum = 0;
        juce::uint32 compressedSize = 0;
        juce::uint32 headerStart = 0;

    private:
        void writeFlagsAndSizes(juce::OutputStream& target) const;
    };

    MemoryBasedZipBuilder() = default;
    virtual ~MemoryBasedZipBuilder() = default;

    void addEntry(const juce::String& name, const juce::MemoryBlock& data,
                  const juce::String& storedPathname);

    // Writes the whole archive at the target's current position.
    bool writeToStream(juce::OutputStream& target);

    // Compresses a block the way members are stored: raw deflate at the given level
    // (level 0 stores it). False when the compressor cannot be set up.
    static bool deflate(const juce::MemoryBlock& data, int compressionLevel, juce::uint32& checksum,
                        juce::MemoryBlock& compressed);

private:
    std::vector<std::unique_ptr<DataEntry>> entries;

    JUCE_DECLARE_NON_COPYABLE(MemoryBasedZipBuilder)
};

} // namespace file
