#pragma once

#include <juce_core/juce_core.h>

namespace application
{

// The library files last opened or saved, newest first, kept in the
// preferences as one path per line.
class RecentLibraries
{
public:
    static constexpr int maximumCount = 10;
    static constexpr const char* preferenceKey = "RecentLibraries";

    // Puts the file first, once.
    static void add(const juce::File& file);
    static juce::Array<juce::File> get();
};

} // namespace application
