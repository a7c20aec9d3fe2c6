#pragma once

#include <juce_core/juce_core.h>

namespace base
{

// A file directly inside a folder. juce::File::getChildFile and getSiblingFile
// read a name that starts with "~" as a path of its own, outside the folder.
class ChildFile
{
public:
    static juce::File of(const juce::File& folder, const juce::String& name);
};

} // namespace base
