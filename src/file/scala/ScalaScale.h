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
    // Of a scale with more notes only the first values are read: a tuning of 128 keys
    // needs no more of them unless a keyboard map reaches further.
    static constexpr int maxReadValues = 512;

    // Parses the bytes of a ".scl" file; nothing on any parse failure.
    static std::optional<ScalaScale> parse(const juce::MemoryBlock& text);

    ScalaScale() = default;
    ScalaScale(int noteCount, std::vector<float> pitches);

    int getNoteCount() const { return noteCount; }

    // Whether the pitch of the degree was read: the root always is, and of a scale of
    // more than maxReadValues notes neither the later degrees nor the period are.
    bool hasDegree(int degree) const;
    // Degree 0 is the root (0 semitones); degree getNoteCount() is the period.
    float getDegree(int degree) const;

private:
    int noteCount = 0;
    std::vector<float> pitches; // degrees 1 .. min(noteCount, maxReadValues)
};

} // namespace file
