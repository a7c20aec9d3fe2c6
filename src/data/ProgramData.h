#pragma once

#include "data/Data.h"
#include "data/ProgramInformation.h"
#include "data/serialization/SerializableData.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace data
{

// One program: the synthesizer's 448 program bytes, preserved byte for byte,
// and its information record. A new program holds the init program.
class ProgramData : public Data, public SerializableData
{
public:
    static constexpr size_t size = 448;
    static constexpr size_t nameOffset = 4;
    static constexpr size_t nameLength = 12;
    static constexpr size_t nameAreaLength = 16;
    static constexpr size_t tuningOffset = 78;

    ProgramData();

    // Fills the bytes with the init program; the information is kept.
    void initialize();

    // Characters from byte 4 up to the first byte that is 0 or 128 and above, at most 16.
    juce::String getProgramName() const;
    // Writes the name as "%-12.12s" into bytes 4-15 and a zero byte at 16.
    void setProgramName(const juce::String& name);

    // Copies min(length, 448) bytes; every byte beyond them becomes 0.
    void setBytes(const std::uint8_t* source, size_t length);
    const std::uint8_t* getBytes() const { return bytes.data(); }
    // The same 448 bytes (the information beside them aside).
    bool hasSameBytes(const ProgramData& other) const { return bytes == other.bytes; }
    std::uint8_t getByte(size_t offset) const { return bytes[offset]; }

    // Byte 78 with the raw value 255 (none) read as 0.
    int getTuning() const;
    // The tuning entry 0-34 (see ProgramTuning).
    int getTuningIndex() const;
    void setTuning(int raw);

    const ProgramInformation& getInformation() const { return information; }
    void setInformation(const ProgramInformation& newInformation) { information = newInformation; }

    // The constant init program every new or cleared program starts from.
    static const std::array<std::uint8_t, size>& getInitProgram();

    SerializedData serialize() const override;
    bool deserialize(const SerializedData& block) override;

private:
    std::array<std::uint8_t, size> bytes;
    ProgramInformation information;
};

} // namespace data
