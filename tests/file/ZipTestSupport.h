/*
 * Helpers for tests of the archive code. They build reference archives byte by byte and compress
 * member contents with zlib directly, so the program's own writer can be compared with an
 * independent result. Bytes appends little-endian integers and raw data and returns itself, so
 * fields can be chained in file order. makeArchive turns a list of Member values into a complete
 * archive held in memory.
 */
#pragma once

#include <juce_core/juce_core.h>
#include <vector>
#include <zlib.h>

namespace zip_test_support
{

// Compresses with zlib itself: the reference the archive writer must match.
inline std::vector<juce::uint8> zlibRawDeflate(const void* data, size_t size, int level = 5)
{
    z_stream stream{};
    // A negative window size asks zlib for a raw deflate stream, with no zlib header and no
    // checksum.
    deflateInit2(&stream, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the largest output possible for this input, and 16 more bytes are added.
    // This lets the single Z_FINISH call below finish in one go, after which the vector is shrunk
    // to the bytes actually produced.
    std::vector<juce::uint8> out(deflateBound(&stream, static_cast<uLong>(size)) + 16);
    stream.next_in = static_cast<Bytef*>(const_cast<void*>(data));
    stream.avail_in = static_cast<uInt>(size);
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Little-endian byte writer for hand-made archives.
struct Bytes
{
    std::vector<juce::uint8> data;

    // Writes the low byte first and ignores any bits above 16.
    Bytes& u16(unsigned value)
    {
        data.push_back(static_cast<juce::uint8>(value));
        data.push_back(static_cast<juce::uint8>(value >> 8));
        return *this;
    }
    // Writes the low half first, so u32(0x01020304) appends the bytes 04 03 02 01.
    Bytes& u32(juce::uint32 value)
    {
        u16(value & 0xffff);
        return u16(value >> 16);
    }
    Bytes& raw(const void* bytes, size_t size)
    {
        auto* p = static_cast<const juce::uint8*>(bytes);
        data.insert(data.end(), p, p + size);
        return *this;
    }
    Bytes& raw(const std::vector<juce::uint8>& bytes) { return raw(bytes.data(), bytes.size()); }
    Bytes& text(const juce::String& s) { return raw(s.toRawUTF8(), s.getNumBytesAsUTF8()); }
    size_t size() const { return data.size(); }
};

// A member of a hand-made archive.
struct Member
{
    juce::String name;
    std::vector<juce::uint8> content;
    // Members are compressed unless this is cleared, in which case the content is stored as it is.
    bool deflated = true;
};

// Writes an archive the way the program's writer is meant to, field by field.
inline Bytes makeArchive(const std::vector<Member>& members, const juce::String& comment = {})
{
    Bytes archive, directory;
    for (const auto& member : members)
    {
        const auto stored =
            member.deflated ? zlibRawDeflate(member.content.data(), member.content.size()) : member.content;
        // The CRC is always taken over the uncompressed content, even when the stored bytes are
        // deflated.
        const auto crc = static_cast<juce::uint32>(
            crc32(0, member.content.data(), static_cast<uInt>(member.content.size())));
        // Records where this member's local record begins, because its directory record must point
        // back to it.
        const auto offset = static_cast<juce::uint32>(archive.size());
        const auto nameLength = static_cast<unsigned>(member.name.getNumBytesAsUTF8());
        archive.u32(0x04034b50).u16(10).u16(0).u16(member.deflated ? 8 : 0).u16(0).u16(0x4221).u32(crc);
        archive.u32(static_cast<juce::uint32>(stored.size()))
            .u32(static_cast<juce::uint32>(member.content.size()));
        archive.u16(nameLength).u16(0).text(member.name).raw(stored);

        // The directory record repeats the method, CRC and both sizes from the local record, then
        // adds the offset saved above.
        directory.u32(0x02014b50)
            .u16(20)
            .u16(10)
            .u16(0)
            .u16(member.deflated ? 8 : 0)
            .u16(0)
            .u16(0x4221)
            .u32(crc);
        directory.u32(static_cast<juce::uint32>(stored.size()))
            .u32(static_cast<juce::uint32>(member.content.size()));
        directory.u16(nameLength).u16(0).u16(0).u16(0).u16(0).u32(0).u32(offset).text(member.name);
    }
    // The directory starts right after the last member's data, and the closing record stores this
    // offset, the directory's size and the member count twice.
    const auto directoryStart = static_cast<juce::uint32>(archive.size());
    archive.raw(directory.data);
    archive.u32(0x06054b50).u16(0).u16(0).u16(static_cast<unsigned>(members.size()));
    archive.u16(static_cast<unsigned>(members.size())).u32(static_cast<juce::uint32>(directory.size()));
    archive.u32(directoryStart).u16(static_cast<unsigned>(comment.getNumBytesAsUTF8())).text(comment);
    return archive;
}

// Copies the block's bytes into a new vector.
inline std::vector<juce::uint8> toVector(const juce::MemoryBlock& block)
{
    auto* p = static_cast<const juce::uint8*>(block.getData());
    return {p, p + block.getSize()};
}

inline std::vector<juce::uint8> toVector(const juce::String& text)
{
    // Takes the UTF-8 bytes without the terminating zero.
    auto* p = reinterpret_cast<const juce::uint8*>(text.toRawUTF8());
    return {p, p + text.getNumBytesAsUTF8()};
}

} // namespace zip_test_support
