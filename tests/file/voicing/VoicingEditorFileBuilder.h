/*
 * Builds a voicing editor library file in memory. An outer chunk wraps a program-set chunk of 200
 * program chunks, followed by an optional global chunk and an optional extra chunk. Each public
 * field lets a test spoil one part of the file.
 */
#pragma once

#include "file/ZipTestSupport.h"

#include <cstring>

namespace voicing_test_support
{

using zip_test_support::Bytes;

// Writes a 32-byte chunk header: the 8-byte tag, a 16-bit 32, the payload size, three zero halves,
// the count, a zero and an all-ones word. Callers append exactly payload bytes after it.
inline void chunkHeader(Bytes& out, const char* tag, int payload, int count)
{
    out.raw(tag, 8).u16(32).u32(static_cast<juce::uint32>(payload)).u16(0).u16(0).u16(0);
    out.u32(static_cast<juce::uint32>(count)).u32(0).u32(0xffffffff);
}

// A voicing editor library file; each field can be spoiled for the error cases.
struct VoicingEditorFile
{
    int numPrograms = 200;
    const char* programTag = "8147PrgD";
    const char* globalTag = "8147GlbD";
    const char* firstTag = "8147AllD";
    bool withGlobal = true;
    bool withExtra = true;
    int firstFavorite = 190; // favorite slot k holds this plus k

    Bytes build() const
    {
        Bytes programs;
        // This always writes 200 program chunks. numPrograms changes only the count in the set
        // header, so a test can make the two disagree.
        for (int i = 0; i < 200; ++i)
        {
            chunkHeader(programs, programTag, 592, 1);
            std::vector<juce::uint8> payload(592, 0);
            for (int b = 0; b < 448; ++b)
                payload[static_cast<size_t>(b)] = static_cast<juce::uint8>(i + b);
            const juce::String programmer = i == 1 ? "ABCDEFGHIJKLMNOPQRSTUVWX" : "P" + juce::String(i);
            // Programmer text starts at byte 480. Program 1 gets 24 characters, which fill bytes
            // 480 to 503 with no terminator.
            std::memcpy(payload.data() + 480, programmer.toRawUTF8(), programmer.length());
            payload[504] = 0xe9; // one byte, one character
            programs.raw(payload);
        }
        Bytes global;
        chunkHeader(global, globalTag, 96, 1);
        std::vector<juce::uint8> globalPayload(96, 0);
        // Favorites sit in global bytes 64 to 71. With the default 190 they run from 190 to 197.
        for (int slot = 0; slot < 8; ++slot)
            globalPayload[static_cast<size_t>(64 + slot)] = static_cast<juce::uint8>(firstFavorite + slot);
        global.raw(globalPayload);

        Bytes body;
        chunkHeader(body, "8147PrgS", static_cast<int>(programs.size()), numPrograms);
        body.raw(programs.data);
        if (withGlobal)
            body.raw(global.data);
        if (withExtra)
        {
            chunkHeader(body, "8147Xtra", 4, 0);
            body.u32(0);
        }
        Bytes file;
        chunkHeader(file, firstTag, static_cast<int>(body.size()), 3);
        file.raw(body.data);
        return file;
    }
};

} // namespace voicing_test_support
