#pragma once

#include <juce_core/juce_core.h>

namespace base
{

// Reads a file only when it is a regular file. A FIFO, a device, a socket or a folder
// is refused at once rather than opened and waited on: a pipe may never deliver a byte
// nor end, and a program that picked one by mistake would hang with the user's work.
class RegularFileReader
{
public:
    enum class Status
    {
        ok,
        cannotOpen,
        notRegular
    };

    explicit RegularFileReader(const juce::File& file);
    ~RegularFileReader();

    Status getStatus() const { return status; }
    // The size when it was opened; 0 unless the status is ok.
    juce::int64 getSize() const { return size; }

    // Reads up to `capacity` bytes: the count read, 0 at the end, -1 on a read error.
    juce::int64 read(void* buffer, size_t capacity);

    // The whole file when it holds at most `limit` bytes; `tooLarge` when it holds more
    // (it is read no further than one byte past the limit, so a file growing meanwhile
    // is no danger either).
    static Status readAll(const juce::File& file, size_t limit, juce::MemoryBlock& bytes, bool& tooLarge);

private:
    int descriptor = -1;
    Status status = Status::cannotOpen;
    juce::int64 size = 0;

    JUCE_DECLARE_NON_COPYABLE(RegularFileReader)
};

} // namespace base
