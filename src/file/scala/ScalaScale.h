#pragma once

#include <juce_core/juce_core.h>
#include <optional>
#include <vector>

namespace file
{

// The pitches of one period of a Scala scale, in semitones above degree 0.
class ScalaScale
{
public:
    // More degrees than this are refused rather than half read.
    static constexpr int maxNoteCount = 512;

    // Parses the bytes of a ".scl" file; nothing on any parse failure.
    static std::optional<ScalaScale> parse(const juce::MemoryBlock& text);

    ScalaScale() = default;
    ScalaScale(int noteCount, std::vector<float> pitches);

    int getNoteCount() const { return noteCount; }

    // Degree 0 is the root (0 semitones); degree getNoteCount() is the period.
    float getDegree(int degree) const;

private:
    int noteCount = 0;
    std::vector<float> pitches; // degrees 1 .. noteCount
};

} // namespace file
