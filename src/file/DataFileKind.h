#pragma once

#include <juce_core/juce_core.h>

namespace file
{

// The kind of a data file as its extension names it (sibling products' tuning files included).
class DataFileKind
{
public:
    enum Kind
    {
        unknown,
        library,
        program,
        preset,
        scale,
        octave,
        voicingEditor
    };

    static Kind fromFile(const juce::File& file);
    // "library", "program", "preset", "scale", "octave", "voicing-editor"; empty for unknown.
    static juce::String getName(Kind kind);
};

} // namespace file
