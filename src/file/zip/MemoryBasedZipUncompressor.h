#pragma once

#include <juce_core/juce_core.h>
#include <map>
#include <vector>

namespace file
{

// Opens a ZIP archive on disk, reads its central directory and unpacks
// members into memory blocks looked up by member name.
class MemoryBasedZipUncompressor
{
public:
    // No real member comes near these; larger ones are taken for damaged or hostile files.
    static constexpr juce::int64 maximumMemberSize = 16 * 1024 * 1024;
    static constexpr juce::int64 maximumTotalSize = 64 * 1024 * 1024;

    struct EntryInformation
    {
        juce::String filename;
        bool compressed = false;
        juce::uint32 compressedSize = 0;
        juce::uint32 uncompressedSize = 0;
        juce::uint32 streamOffset = 0;
        juce::uint16 fileTime = 0;
        juce::uint16 fileDate = 0;
    };

    // Reads one member's stored bytes from the archive file.
    class ZipInputStream : public juce::InputStream
    {
    public:
        ZipInputStream(MemoryBasedZipUncompressor& owner, const EntryInformation& entry);

        juce::int64 getTotalLength() override;
        bool isExhausted() override;
        int read(void* destBuffer, int maxBytesToRead) override;
        juce::int64 getPosition() override;
        bool setPosition(juce::int64 newPosition) override;

        // Whether the local header was found and the data lies inside the file.
        bool isValid() const;

    private:
        const EntryInformation entry;
        juce::int64 position = 0;
        int headerSize = 0;
        juce::int64 fileLength = 0;
        std::unique_ptr<juce::InputStream> input;
    };

    explicit MemoryBasedZipUncompressor(const juce::File& archive);
    virtual ~MemoryBasedZipUncompressor() = default;

    int getNumEntries() const;
    const EntryInformation& getEntryInformation(int index) const;

    // Empty on success, otherwise a text saying why the member was not unpacked.
    juce::String uncompressEntry(int index);
    juce::String uncompressAllEntries();

    const juce::MemoryBlock& getEntryData(const juce::String& name) const;
    bool containsEntry(const juce::String& name) const;

private:
    void readDirectory();
    bool findEndRecord(juce::InputStream& input, int& numEntries, juce::int64& directoryOffset);
    juce::String readMember(const EntryInformation& entry, juce::MemoryBlock& result);

    juce::FileInputSource source;
    std::vector<EntryInformation> entries;
    std::map<juce::String, juce::MemoryBlock> unpacked;
    juce::int64 totalUnpacked = 0;

    JUCE_DECLARE_NON_COPYABLE(MemoryBasedZipUncompressor)
};

} // namespace file
