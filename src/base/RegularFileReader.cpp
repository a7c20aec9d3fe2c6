#include "base/RegularFileReader.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace base
{

RegularFileReader::RegularFileReader(const juce::File& file)
{
    const auto path = file.getFullPathName();
    struct stat before
    {
    };
    if (path.isEmpty() || ::stat(path.toRawUTF8(), &before) != 0)
        return;
    // Opening a FIFO for reading waits for a writer, so only a regular file is opened at all.
    if (!S_ISREG(before.st_mode))
    {
        status = Status::notRegular;
        return;
    }
    // Without waiting in any case: the path may have been replaced by a FIFO since.
    descriptor = ::open(path.toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return;
    struct stat opened
    {
    };
    if (::fstat(descriptor, &opened) != 0)
        return;
    if (!S_ISREG(opened.st_mode))
    {
        status = Status::notRegular;
        return;
    }
    size = static_cast<juce::int64>(opened.st_size);
    status = Status::ok;
}

RegularFileReader::~RegularFileReader()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

juce::int64 RegularFileReader::read(void* buffer, size_t capacity)
{
    if (status != Status::ok)
        return -1;
    for (;;)
    {
        const auto count = ::read(descriptor, buffer, capacity);
        if (count >= 0)
            return static_cast<juce::int64>(count);
        if (errno != EINTR)
            return -1;
    }
}

RegularFileReader::Status RegularFileReader::readAll(const juce::File& file, size_t limit,
                                                     juce::MemoryBlock& bytes, bool& tooLarge)
{
    tooLarge = false;
    RegularFileReader reader(file);
    if (reader.getStatus() != Status::ok)
        return reader.getStatus();
    juce::MemoryBlock read;
    size_t total = 0;
    for (;;)
    {
        // Larger by its size when opened, or by what was read of a file that grew since.
        if (total > limit || reader.getSize() > static_cast<juce::int64>(limit))
        {
            tooLarge = true;
            return Status::ok;
        }
        // Pieces that double what was read, up to one byte past the limit.
        read.ensureSize(std::min(total + std::max<size_t>(4096, total), limit + 1));
        const auto count = reader.read(static_cast<char*>(read.getData()) + total, read.getSize() - total);
        if (count < 0)
            return Status::cannotOpen;
        if (count == 0)
            break;
        total += static_cast<size_t>(count);
    }
    read.setSize(total);
    bytes = std::move(read);
    return Status::ok;
}

} // namespace base
