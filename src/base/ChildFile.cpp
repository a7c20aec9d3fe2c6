#include "base/ChildFile.h"

namespace base
{

// Joining the path text directly keeps a name such as "~x" inside the folder.
juce::File ChildFile::of(const juce::File& folder, const juce::String& name)
{
    return juce::File(juce::File::addTrailingSeparator(folder.getFullPathName()) + name);
}

} // namespace base
