#include "file/FileExtensionChecker.h"

namespace file
{

FileExtensionChecker::FileExtensionChecker(const juce::String& newExtension)
    : extension(newExtension.startsWithChar('.') ? newExtension : "." + newExtension)
{
}

juce::File FileExtensionChecker::apply(const juce::File& file) const
{
    // Not getSiblingFile: it reads a name that starts with "~" as a path of its own.
    return juce::File(juce::File::addTrailingSeparator(file.getParentDirectory().getFullPathName()) +
                      file.getFileNameWithoutExtension() + extension);
}

} // namespace file
