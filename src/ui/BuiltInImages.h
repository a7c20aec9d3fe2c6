#pragma once

#include "base/Singleton.h"

#include <juce_events/juce_events.h>
#include <juce_graphics/juce_graphics.h>
#include <map>

namespace ui
{

// The PNG images compiled into the program. Each is decoded when something first
// asks for it and kept until shut-down, so only the pictures that are shown cost
// memory and start-up time: a component asks in its paint, not when it is built.
class BuiltInImages : public base::Singleton<BuiltInImages>, public juce::DeletedAtShutdown
{
public:
    // The image of the file resources/images/<name>.png; invalid when there is none.
    static juce::Image get(const juce::String& name);

    // The image of the current colour scheme: <name>Dark or <name>Light.
    static juce::Image getForScheme(const juce::String& name, bool dark);

    // True once the image has been asked for (and decoded).
    static bool isDecoded(const juce::String& name);

private:
    juce::Image find(const juce::String& name);

    std::map<juce::String, juce::Image> decoded;
};

} // namespace ui
