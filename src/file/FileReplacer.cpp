#include "file/FileReplacer.h"

#include "file/FileErrorCodes.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace file
{

namespace
{

// The file's bytes were flushed before the rename; syncing the folder makes the
// rename itself durable, so a power cut leaves the old file or the new one.
void syncFolder(const juce::File& folder)
{
    const int descriptor = ::open(folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

using namespace x58147_file;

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
    else if (auto fileOut = std::make_unique<juce::FileOutputStream>(temporary); fileOut->openedOk())
        out = std::move(fileOut);
    if (out == nullptr)
    {
        temporary.deleteFile();
        return targetExists ? WriteErrorDeleteFile : WriteErrorOpenFile;
    }
    // Before any byte is written, so a private file is never readable by others. Some file
    // systems (FAT) refuse modes; saving must work there all the same.
    if (keepMode)
        ::chmod(temporary.getFullPathName().toRawUTF8(), status.st_mode & 07777);

    auto written = out->write(data.getData(), data.getSize());
    out->flush();
    if (auto* fileOut = dynamic_cast<juce::FileOutputStream*>(out.get()))
        written = written && fileOut->getStatus().wasOk();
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

} // namespace file
