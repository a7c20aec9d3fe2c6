/*
 * Test helpers that build a fully distinct library and edit zip archives one member at a time.
 * readMembers unpacks every entry, in archive order, into a list of name and byte pairs.
 * writeMembers packs such a list into a new archive that replaces the file. rewrite chains the two
 * around a caller's edit. member and replaceText change that list in place, so their edits reach
 * the file only when writeMembers or rewrite runs.
 */
#pragma once

#include "TempFolder.h"
#include "data/LibraryData.h"
#include "file/zip/MemoryBasedZipBuilder.h"
#include "file/zip/MemoryBasedZipUncompressor.h"

#include <functional>
#include <utility>
#include <vector>

namespace data_file_test_support
{

using Members = std::vector<std::pair<juce::String, juce::MemoryBlock>>;

// A library in which every program, tuning and text differs from the others.
inline std::unique_ptr<data::LibraryData> makeDistinctLibrary()
{
    auto library = std::make_unique<data::LibraryData>();
    // A fixed seed gives the same program bytes on every run, so a test that compares against this
    // library is repeatable.
    juce::Random random(58147);
    for (int i = 0; i < library->numPrograms; ++i)
    {
        std::uint8_t bytes[data::ProgramData::size];
        for (auto& byte : bytes)
            byte = static_cast<std::uint8_t>(random.nextInt(256));
        auto& program = library->getProgram(i);
        program.setBytes(bytes, sizeof(bytes));
        auto information = program.getInformation();
        // Programmer and comment both carry the index, so no two programs share either text.
        information.setProgrammer("Programmer " + juce::String(i));
        // The comment mixes non-ASCII UTF-8 bytes with '&' and '<', so a writer that encodes or
        // escapes text wrongly produces a visible mismatch.
        information.setComment(juce::String::fromUTF8("Comment \xc3\xa9 & <") + juce::String(i));
        program.setInformation(information);
    }
    for (int i = 0; i < library->numTunings; ++i)
    {
        // Tuning i differs at position i. For example, tuning 3 has 103 in the scale tuning and 53
        // in the octave tuning.
        library->getScaleTuning(i).setCentL(i, 100 + i);
        library->getOctaveTuning(i).setCentH(i, 50 + i);
    }
    for (int slot = 0; slot < data::FavoriteData::numSlots; ++slot)
        library->getFavoriteData().setFavorite(0, slot, 199 - slot);
    return library;
}

inline Members readMembers(const juce::File& archive)
{
    file::MemoryBasedZipUncompressor zip(archive);
    Members members;
    for (int i = 0; i < zip.getNumEntries(); ++i)
    {
        // Each entry is uncompressed before its data is fetched by name.
        zip.uncompressEntry(i);
        const auto name = zip.getEntryInformation(i).filename;
        members.emplace_back(name, zip.getEntryData(name));
    }
    return members;
}

inline void writeMembers(const juce::File& archive, const Members& members)
{
    file::MemoryBasedZipBuilder builder;
    for (const auto& [name, data] : members)
        builder.addEntry(name, data, {});
    juce::MemoryOutputStream out;
    builder.writeToStream(out);
    // The built archive overwrites the file on disk.
    archive.replaceWithData(out.getData(), out.getDataSize());
}

// Rewrites an archive after letting the caller change its members.
inline void rewrite(const juce::File& archive, const std::function<void(Members&)>& change)
{
    auto members = readMembers(archive);
    change(members);
    writeMembers(archive, members);
}

// Returns a reference into the list so the caller can edit the bytes in place. A missing name
// records a non-fatal failure and returns one shared static block, which lets the test carry on.
inline juce::MemoryBlock& member(Members& members, const juce::String& name)
{
    for (auto& [memberName, data] : members)
        if (memberName == name)
            return data;
    static juce::MemoryBlock none;
    ADD_FAILURE() << "no member " << name;
    return none;
}

inline void replaceText(Members& members, const juce::String& name, const juce::String& from,
                        const juce::String& to)
{
    auto& data = member(members, name);
    const auto text = data.toString().replace(from, to);
    // The new block holds exactly the UTF-8 bytes of the edited text, with no terminating zero.
    data = juce::MemoryBlock(text.toRawUTF8(), text.getNumBytesAsUTF8());
}

} // namespace data_file_test_support
