#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

namespace data
{

class ProgramData;

// Describes where a program parameter lives in the program bytes and how its
// value reads as text, so list columns are table entries rather than code.
struct ProgramParameterDescriptor
{
    // Indexes of the display type table; numbers from numDisplayTypes on give an empty text.
    enum DisplayType
    {
        voiceModeDisplay = 0,
        waveDisplay = 1,
        sliderAssignDisplay = 2,
        numDisplayTypes = 25
    };

    const char* name;
    const char* shortName;
    std::int16_t minimum;
    std::int16_t maximum;
    int byteOffset;
    int byteCount;   // 1-4, read little-endian
    int bitPosition; // counted from the most significant bit of the field
    int bitWidth;
    bool isSigned;
    int displayType;

    // The raw field value; 0 when the field runs past the end of the program bytes.
    int getValue(const ProgramData& program) const;
    // The value clamped to [minimum, maximum] and turned into the display type's text.
    juce::String getText(const ProgramData& program) const;

    static const ProgramParameterDescriptor& voiceMode();
    static const ProgramParameterDescriptor& vco1Wave();
    static const ProgramParameterDescriptor& vco2Wave();
    static const ProgramParameterDescriptor& sliderAssign();
};

} // namespace data
