/*
 * Forces a file name to carry one fixed extension, which the constructor normalizes to start with
 * a dot.
 */
#include "file/FileExtensionChecker.h"

#include "base/ChildFile.h"

namespace file
{

FileExtensionChecker::FileExtensionChecker(const juce::String& newExtension)
    : extension(newExtension.startsWithChar('.') ? newExtension : "." + newExtension)
{
}

juce::File FileExtensionChecker::apply(const juce::File& file) const
{
    // With "slvrlib", both "/a/song.txt" and "/a/song" become "/a/song.slvrlib".
    return base::ChildFile::of(file.getParentDirectory(), file.getFileNameWithoutExtension() + extension);
}

} // namespace file
