#include "file/FileReplacer.h"

#include "file/FileErrorCodes.h"

#include <cstdio>

namespace file
{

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

int FileReplacer::replace(const juce::File& target, const juce::MemoryBlock& data)
{
    if (target.getFullPathName().isEmpty() || target.isDirectory())
        return WriteErrorOpenFile;
    const auto targetExists = target.existsAsFile();
    if (targetExists && !(hooks.isReplaceable ? hooks.isReplaceable(target) : isReplaceableOnDisk(target)))
        return WriteErrorDeleteFile;

    const auto temporary =
        target.getSiblingFile("." + target.getFileName() + ".saving").getNonexistentSibling(false);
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
    return WriteErrorNoError;
}

} // namespace file
