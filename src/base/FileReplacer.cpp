#include "base/FileReplacer.h"

#include "base/WriteErrorCode.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace base
{

namespace
{

// The temporary file's descriptor; finish() syncs the bytes to disk and closes it.
class DescriptorOutputStream : public juce::OutputStream
{
public:
    explicit DescriptorOutputStream(int descriptorToOwn) : descriptor(descriptorToOwn) {}
    ~DescriptorOutputStream() override
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }

    void flush() override {}
    bool setPosition(juce::int64) override { return false; }
    juce::int64 getPosition() override { return position; }

    bool write(const void* data, size_t size) override
    {
        const auto* bytes = static_cast<const char*>(data);
        while (size > 0)
        {
            const auto written = ::write(descriptor, bytes, size);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            bytes += written;
            size -= static_cast<size_t>(written);
            position += written;
        }
        return true;
    }

    bool setMode(mode_t mode) { return ::fchmod(descriptor, mode) == 0; }

    bool finish()
    {
        const auto synced = ::fsync(descriptor) == 0;
        const auto closed = ::close(descriptor) == 0;
        descriptor = -1;
        return synced && closed;
    }

private:
    int descriptor;
    juce::int64 position = 0;
};

// Created afresh and private: O_EXCL refuses whatever appeared at the name since it was
// removed, and O_NOFOLLOW a link, so nothing another user planted is followed or appended to.
std::unique_ptr<DescriptorOutputStream> createPrivateFile(const juce::File& file)
{
    const int descriptor = ::open(file.getFullPathName().toRawUTF8(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        return nullptr;
    return std::make_unique<DescriptorOutputStream>(descriptor);
}

} // namespace

void FileReplacer::syncFolder(const juce::File& folder)
{
    const int descriptor = ::open(folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

FileReplacer::Hooks FileReplacer::hooks;

FileReplacer::ScopedHooks::ScopedHooks(Hooks newHooks)
{
    hooks = std::move(newHooks);
}

FileReplacer::ScopedHooks::~ScopedHooks()
{
    hooks = {};
}

namespace
{
// A read-only file is the user's sign that it must not be overwritten; the folder
// must let the temporary file be renamed over it.
bool isReplaceableOnDisk(const juce::File& target)
{
    return target.hasWriteAccess() && target.getParentDirectory().hasWriteAccess();
}
} // namespace

juce::File FileReplacer::resolveLinks(const juce::File& path)
{
    // The same bound as the system's own for following links.
    constexpr int maximumLinks = 40;
    auto file = path;
    for (int i = 0; i < maximumLinks; ++i)
    {
        if (!file.isSymbolicLink())
            return file;
        file = file.getLinkedTarget();
    }
    return {};
}

juce::File FileReplacer::getTemporaryFile(const juce::File& target)
{
    return target.getSiblingFile("." + target.getFileName() + ".saving");
}

int FileReplacer::replace(const juce::File& path, const juce::MemoryBlock& data)
{
    if (path.getFullPathName().isEmpty())
        return WriteErrorOpenFile;
    // Renaming over a link would put a plain file in its place.
    const auto target = resolveLinks(path);
    if (target.getFullPathName().isEmpty() || target.isDirectory())
        return WriteErrorOpenFile;
    const auto targetExists = target.existsAsFile();
    const auto temporary = getTemporaryFile(target);
    if (!temporary.deleteFile())
        return targetExists ? WriteErrorDeleteFile : WriteErrorOpenFile;
    if (targetExists && !(hooks.isReplaceable ? hooks.isReplaceable(target) : isReplaceableOnDisk(target)))
        return WriteErrorDeleteFile;
    struct stat status;
    const auto keepMode = targetExists && ::stat(target.getFullPathName().toRawUTF8(), &status) == 0;

    std::unique_ptr<juce::OutputStream> out;
    if (hooks.openTemporary)
        out = hooks.openTemporary(temporary);
    else
        out = createPrivateFile(temporary);
    if (out == nullptr)
    {
        // Only a file this call created may be removed: a failed exclusive create made none.
        if (hooks.openTemporary)
            temporary.deleteFile();
        return targetExists ? WriteErrorDeleteFile : WriteErrorOpenFile;
    }
    // Before any byte is written; a new file stays private. Some file systems (FAT) refuse
    // modes; saving must work there all the same.
    if (keepMode)
    {
        if (auto* fileOut = dynamic_cast<DescriptorOutputStream*>(out.get()))
            fileOut->setMode(status.st_mode & 07777);
        else
            ::chmod(temporary.getFullPathName().toRawUTF8(), status.st_mode & 07777);
    }

    auto written = out->write(data.getData(), data.getSize());
    out->flush();
    if (auto* fileOut = dynamic_cast<DescriptorOutputStream*>(out.get()))
        written = fileOut->finish() && written;
    out.reset();

    if (!written)
    {
        temporary.deleteFile();
        return WriteErrorWriteData;
    }
    // rename() swaps the file in one step; juce::File::moveFileTo would delete the target first.
    if (std::rename(temporary.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) != 0)
    {
        temporary.deleteFile();
        return targetExists ? WriteErrorDeleteFile : WriteErrorOpenFile;
    }
    syncFolder(target.getParentDirectory());
    return WriteErrorNoError;
}

} // namespace base
