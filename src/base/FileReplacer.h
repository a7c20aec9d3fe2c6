#pragma once

#include <functional>
#include <juce_core/juce_core.h>
#include <memory>

namespace base
{

// Replaces a file's contents so that the old file survives every failure: the
// bytes go to a temporary file in the same folder, which is renamed over the
// target only after everything was written and flushed. A symbolic link keeps
// pointing at the file it named, and the file keeps its permission bits.
class FileReplacer
{
public:
    // A write error code (file::WriteErrorCode).
    static int replace(const juce::File& path, const juce::MemoryBlock& data);

    // The file a symbolic link (or a chain of them) finally names; the path itself
    // when it is no link; an empty file for a loop.
    static juce::File resolveLinks(const juce::File& path);

    // The one temporary file used for saving a (resolved) target; a save of the same
    // file removes one left behind by a crash.
    static juce::File getTemporaryFile(const juce::File& target);
    // Writes what the folder's entries changed (a rename) to the disk, so that a power cut
    // leaves the old name or the new one.
    static void syncFolder(const juce::File& folder);

    // Lets tests stand in for the file system where root ignores permissions or a
    // disk cannot be made to fail. Unset members use the real file system.
    struct Hooks
    {
        std::function<std::unique_ptr<juce::OutputStream>(const juce::File& temporary)> openTemporary;
        std::function<bool(const juce::File& target)> isReplaceable;
    };

    // Installs hooks for the lifetime of the object.
    class ScopedHooks
    {
    public:
        explicit ScopedHooks(Hooks hooks);
        ~ScopedHooks();

    private:
        JUCE_DECLARE_NON_COPYABLE(ScopedHooks)
    };

private:
    static Hooks hooks;
};

} // namespace base
