/*
 * Manages the 448 program bytes. A shared init image is built once and copied into every new or
 * initialized program. Name and tuning accessors read and write fixed offsets inside the bytes,
 * while serialization is handed to the program serializer and deserializer.
 */
#include "data/ProgramData.h"

#include "data/ProgramTuning.h"
#include "data/serialization/ProgramDataDeserializer.h"
#include "data/serialization/ProgramDataSerializer.h"

#include <algorithm>
#include <cstring>

namespace data
{

namespace
{
// Copies the fixed head into a zero-filled array, so every byte past the head is 0.
std::array<std::uint8_t, ProgramData::size> makeInitProgram()
{
    static constexpr std::uint8_t head[] = {
        'P',  'R',  'O',  'G',  'I',  'n',  'i',  't',  ' ',  'P',  'r',  'o',  'g',  'r',  'a',  'm',  ' ',
        ' ',  ' ',  ' ',  0x80, 0x00, 0x80, 0x00, 0x00, 0x80, 0xff, 0x00, 0x00, 0xff, 0x00, 0x80, 0x00, 0x00,
        0x00, 0x80, 0xff, 0x00, 0x00, 0x80, 0x00, 0x00, 0x80, 0x00, 0xff, 0xff, 0xff, 0xff, 0x00, 0x40, 0xff,
        0x80, 0x90, 0x90, 0x30, 0x30, 0xc0, 0x30, 0x00, 0x20, 0x3d, 0x00, 0x30, 0xfc, 0xc8, 0x0f, 0x22, 0xff,
        0xff, 0xe5, 0x00, 0x66, 0x4d, 0xfa, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
        0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 'S',  'E',  'Q',  'D'};
    std::array<std::uint8_t, ProgramData::size> program{};
    std::copy(std::begin(head), std::end(head), program.begin());
    return program;
}
} // namespace

const std::array<std::uint8_t, ProgramData::size>& ProgramData::getInitProgram()
{
    // Built once on the first call and shared; the constructor and initialize both copy from it.
    static const auto initProgram = makeInitProgram();
    return initProgram;
}

ProgramData::ProgramData() : bytes(getInitProgram()) {}

void ProgramData::initialize()
{
    bytes = getInitProgram();
}

juce::String ProgramData::getProgramName() const
{
    const auto* first = bytes.data() + nameOffset;
    // Scans at most 16 bytes from offset 4 and stops at a 0 byte or at any byte of 128 or more.
    const auto* end =
        std::find_if(first, first + nameAreaLength, [](std::uint8_t c) { return c == 0 || c >= 128; });
    return juce::String::fromUTF8(reinterpret_cast<const char*>(first), static_cast<int>(end - first));
}

// Example: "Bass" becomes "Bass" plus eight spaces in bytes 4-15, with 0 at byte 16.
// getProgramName then reads back "Bass" followed by the eight spaces. A name longer than 12 bytes
// keeps only its first 12.
void ProgramData::setProgramName(const juce::String& name)
{
    const auto* utf8 = name.toRawUTF8();
    const auto length = std::min(std::strlen(utf8), nameLength);
    std::fill_n(bytes.begin() + nameOffset, nameLength, static_cast<std::uint8_t>(' '));
    std::memcpy(bytes.data() + nameOffset, utf8, length);
    bytes[nameOffset + nameLength] = 0;
}

void ProgramData::setBytes(const std::uint8_t* source, size_t length)
{
    // Zeroing first means a short or null source leaves zeros behind. For example, length 100
    // leaves bytes 100-447 at 0.
    bytes.fill(0);
    if (source != nullptr)
        std::memcpy(bytes.data(), source, std::min(length, size));
}

int ProgramData::getTuning() const
{
    const int raw = bytes[tuningOffset];
    return raw == ProgramTuning::noneRaw ? 0 : raw;
}

int ProgramData::getTuningIndex() const
{
    // Raw 130 becomes entry 25 through ProgramTuning; a raw 255 has already been read as 0 and
    // becomes entry 0.
    return ProgramTuning::rawValueToEntry(getTuning());
}

void ProgramData::setTuning(int raw)
{
    // Only the low eight bits are kept: raw 135 is stored as 135, while 256 would be stored as 0.
    bytes[tuningOffset] = static_cast<std::uint8_t>(raw);
}

SerializedData ProgramData::serialize() const
{
    return ProgramDataSerializer::serialize(*this);
}

bool ProgramData::deserialize(const SerializedData& block)
{
    return ProgramDataDeserializer::deserialize(*this, block);
}

} // namespace data
