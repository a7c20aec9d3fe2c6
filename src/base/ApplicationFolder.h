#pragma once

#include <juce_core/juce_core.h>

namespace base
{

// The per-user folder that holds the preferences, the marker files and the
// single-instance socket.
class ApplicationFolder
{
public:
    // Creates the folder (user-only access) when it is missing.
    static juce::File get();

    static constexpr const char* developerModeMarkerName = "DeveloperMode_58147.txt";
    static constexpr const char* debugModeMarkerName = "DebugMode.txt";
};

} // namespace base
