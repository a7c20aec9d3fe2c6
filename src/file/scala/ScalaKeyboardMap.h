#pragma once

#include <array>
#include <juce_core/juce_core.h>

namespace file
{

// A Scala keyboard mapping (".kbm"): how scale degrees are laid onto the MIDI keys.
class ScalaKeyboardMap
{
public:
    // Larger maps are refused rather than half read.
    static constexpr int maxMapSize = 256;

    ScalaKeyboardMap();

    // Back to "no map": size 0 and the defaults of an unmapped keyboard.
    void reset();

    // Parses the bytes of a ".kbm" file. On failure the map is left reset.
    bool parse(const juce::MemoryBlock& text, const juce::String& name);

    bool isInEffect() const { return mapSize != 0; }

    int getMapSize() const { return mapSize; }
    int getFirstNote() const { return firstNote; }
    int getLastNote() const { return lastNote; }
    int getMiddleNote() const { return middleNote; }
    int getReferenceNote() const { return referenceNote; }
    float getReferenceFrequency() const { return referenceFrequency; }
    int getFormalOctaveDegree() const { return formalOctaveDegree; }
    int getMapping(int index) const { return mapping[static_cast<size_t>(index)]; }
    float getOffset() const { return offset; }
    const juce::String& getFileName() const { return fileName; }

private:
    bool parseFields(const juce::MemoryBlock& text);

    int mapSize = 0;
    juce::uint8 firstNote = 0;
    juce::uint8 lastNote = 127;
    juce::uint8 middleNote = 60;
    int referenceNote = 69;
    float referenceFrequency = 440.0f;
    int formalOctaveDegree = 12;
    std::array<int, maxMapSize> mapping{};
    float offset = 0.0f;
    juce::String fileName;
};

} // namespace file
