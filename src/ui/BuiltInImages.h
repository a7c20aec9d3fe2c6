#pragma once

#include <juce_graphics/juce_graphics.h>

namespace ui
{

// The PNG images compiled into the program, decoded once through JUCE's image cache.
class BuiltInImages
{
public:
    // The image of the file resources/images/<name>.png; invalid when there is none.
    static juce::Image get(const juce::String& name);

    // The image of the current colour scheme: <name>Dark or <name>Light.
    static juce::Image getForScheme(const juce::String& name, bool dark);
};

} // namespace ui
