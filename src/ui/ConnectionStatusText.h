#pragma once

#include <juce_core/juce_core.h>

namespace ui
{

// One line saying which synthesizer and MIDI ports are in use, or that none is
// connected, in the user's language.
class ConnectionStatusText
{
public:
    static juce::String describe();
};

} // namespace ui
