/*
 * Reads parameter fields out of program bytes and turns them into display text. getValue assembles
 * up to four bytes little-endian, cuts out the bit field and sign-extends it. getText clamps that
 * value into the descriptor's range, then looks up a converter or a text list in a table indexed
 * by display type. The descriptors and text tables are function-local statics, built on first use
 * and shared afterwards.
 */
#include "data/ProgramParameterDescriptor.h"

#include "data/ProgramData.h"

#include <algorithm>
#include <array>
#include <map>

namespace data
{

namespace
{
// A display type uses convert when it is set, otherwise texts indexed by value minus minimum,
// otherwise the plain number. Table entries 3-24 have neither, so they show the number.
struct DisplayTypeEntry
{
    juce::String (*convert)(int value) = nullptr;
    const juce::StringArray* texts = nullptr;
};

// Eight texts for values 0-7, matching the voiceMode range.
const juce::StringArray& voiceModeTexts()
{
    static const juce::StringArray texts{"POLY",  "DUO",   "UNISON", "MONO",
                                         "CHORD", "DELAY", "ARP",    "SIDE CHAIN"};
    return texts;
}

// getText calls this with the clamped value, so for the wave descriptors only 3 reaches the
// "Invalid!" branch.
juce::String waveText(int value)
{
    static const char* const texts[] = {"SQR", "TRI", "SAW"};
    return value >= 0 && value < 3 ? texts[value] : "Invalid!";
}

const juce::StringArray& sliderAssignTexts()
{
    static const juce::StringArray texts = []
    {
        // Builds 79 texts for values 0-78. Unnamed values get a two-digit placeholder: 5 becomes
        // "-- 05 --" and 50 becomes "-- 50 --".
        const std::map<int, const char*> named{
            {17, "VCO1 PITCH"},     {18, "VCO1 SHAPE"},      {21, "VCO2 PITCH"},
            {22, "VCO2 SHAPE"},     {25, "CROSS MOD DEPTH"}, {26, "VCO2PITCH EG INT"},
            {29, "VCO1 LEVEL"},     {30, "VCO2 LEVEL"},      {31, "NOISE LEVEL"},
            {32, "CUTOFF"},         {33, "RESONANCE"},       {34, "FILTER EG INT"},
            {40, "AMP EG ATTACK"},  {41, "AMP EG DECAY"},    {42, "AMP EG SUSTAIN"},
            {43, "AMP EG RELEASE"}, {44, "EG ATTACK"},       {45, "EG DECAY"},
            {46, "EG SUSTAIN"},     {47, "EG RELEASE"},      {48, "LFO RATE"},
            {49, "LFO INT"},        {56, "HPF CUTOFF"},      {57, "DELAY TIME"},
            {58, "FEEDBACK"},       {59, "PORTAMENTO"},      {71, "VOICEMODE DEPTH"},
            {77, "PITCH BEND"},     {78, "GATE TIME"}};
        juce::StringArray result;
        for (int value = 0; value <= 78; ++value)
        {
            const auto found = named.find(value);
            result.add(found != named.end() ? juce::String(found->second)
                                            : "-- " + juce::String(value).paddedLeft('0', 2) + " --");
        }
        return result;
    }();
    return texts;
}

const std::array<DisplayTypeEntry, ProgramParameterDescriptor::numDisplayTypes>& displayTypes()
{
    static const auto table = []
    {
        // Value-initialized, so every entry not set below has null convert and null texts.
        std::array<DisplayTypeEntry, ProgramParameterDescriptor::numDisplayTypes> types{};
        types[ProgramParameterDescriptor::voiceModeDisplay].texts = &voiceModeTexts();
        types[ProgramParameterDescriptor::waveDisplay].convert = waveText;
        types[ProgramParameterDescriptor::sliderAssignDisplay].texts = &sliderAssignTexts();
        return types;
    }();
    return table;
}
} // namespace

int ProgramParameterDescriptor::getValue(const ProgramData& program) const
{
    // Rejects descriptors whose bytes would run outside the 448 program bytes, such as offset 447
    // with two bytes.
    if (byteOffset < 0 || byteCount < 1 || byteCount > 4 ||
        static_cast<size_t>(byteOffset + byteCount) > ProgramData::size)
        return 0;

    std::uint32_t field = 0;
    // Byte i fills bits 8i upward, so the bytes 0x34, 0x12 at offset and offset+1 give 0x1234.
    for (int i = 0; i < byteCount; ++i)
        field |= static_cast<std::uint32_t>(program.getByte(static_cast<size_t>(byteOffset + i))) << (8 * i);

    const int width = std::clamp(bitWidth, 1, 32);
    // bitPosition counts from the top bit. voiceMode (one byte, position 5, width 3) gets shift
    // 8-3-5 = 0 and mask 7, so byte 0x2B reads 3. vco1Wave (position 0, width 2) gets shift 6, so
    // byte 0x80 reads 2.
    const int shift = std::max(0, byteCount * 8 - width - bitPosition);
    // A 32-bit width is handled separately because shifting 1u by 32 is undefined.
    const std::uint32_t mask = width == 32 ? 0xffffffffu : (1u << width) - 1u;
    const std::uint32_t raw = (field >> shift) & mask;
    // Two's-complement sign extension: width 4 with raw 0xE gives 14 - 16 = -2.
    if (isSigned && width < 32 && (raw & (1u << (width - 1))) != 0)
        return static_cast<int>(raw) - (1 << width);
    return static_cast<int>(raw);
}

juce::String ProgramParameterDescriptor::getText(const ProgramData& program) const
{
    if (displayType < 0 || displayType >= numDisplayTypes)
        return {};

    const auto& type = displayTypes()[static_cast<size_t>(displayType)];
    // Clamping keeps the list index in range; for example, a raw slider value of 200 shows as 78,
    // "GATE TIME".
    const int value = std::clamp(getValue(program), static_cast<int>(minimum), static_cast<int>(maximum));
    if (type.convert != nullptr)
        return type.convert(value);
    // The index is value minus minimum, so the first text in the list belongs to minimum.
    if (type.texts != nullptr)
        return (*type.texts)[value - minimum];
    return juce::String(value);
}

// The wave fields allow 3 so that the invalid setting reads "Invalid!" instead of being clamped to "SAW".
const ProgramParameterDescriptor& ProgramParameterDescriptor::voiceMode()
{
    // Reads bits 2-0 of byte 64 (values 0-7) and shows them through the voice mode texts.
    static const ProgramParameterDescriptor descriptor{"Voice Mode", "VoiceMode",     0, 7, 64, 1, 5, 3,
                                                       false,        voiceModeDisplay};
    return descriptor;
}

const ProgramParameterDescriptor& ProgramParameterDescriptor::vco1Wave()
{
    // Reads the top two bits of byte 52.
    static const ProgramParameterDescriptor descriptor{"VCO1 Wave", "Wave", 0, 3,     52,
                                                       1,           0,      2, false, waveDisplay};
    return descriptor;
}

const ProgramParameterDescriptor& ProgramParameterDescriptor::vco2Wave()
{
    // Reads the top two bits of byte 53.
    static const ProgramParameterDescriptor descriptor{"VCO2 Wave", "Wave", 0, 3,     53,
                                                       1,           0,      2, false, waveDisplay};
    return descriptor;
}

const ProgramParameterDescriptor& ProgramParameterDescriptor::sliderAssign()
{
    // Reads the whole of byte 72; values above 78 are clamped for display.
    static const ProgramParameterDescriptor descriptor{
        "Slider Assign", "Slider", 0, 78, 72, 1, 0, 8, false, sliderAssignDisplay};
    return descriptor;
}

} // namespace data
