#pragma once

#include <juce_core/juce_core.h>
#include <optional>

namespace editing
{

// Reads the text of the desktop clipboard (the X "CLIPBOARD" selection) once, up
// to a size. Unlike the framework's own reader it never falls back to the primary
// selection, which holds whatever text is highlighted in another program.
class ClipboardTextReader
{
public:
    // Nothing when the clipboard is empty, its owner does not answer in time or
    // offers no text, or the text is larger than maximumBytes.
    static std::optional<juce::String> read(size_t maximumBytes);
};

} // namespace editing
