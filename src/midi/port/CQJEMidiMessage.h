#pragma once

#include <cstdint>

// One MIDI message: a short message, a System Exclusive message or a meta event.
// Owns a copy of its bytes.
class CQJEMidiMessage
{
public:
    // The one-byte timing clock 0xF8.
    CQJEMidiMessage();
    CQJEMidiMessage(const uint8_t* bytes, uint32_t length);
    CQJEMidiMessage(const CQJEMidiMessage& other);
    CQJEMidiMessage& operator=(const CQJEMidiMessage& other);
    ~CQJEMidiMessage();

    bool IsMetaEvent() const;
    bool IsSysEx() const;
    // Each gives 0 for a meta event or a message too short to hold the byte.
    uint8_t GetStatusByte() const;
    uint8_t GetData1() const;
    uint8_t GetData2() const;

    uint32_t GetLength() const { return length; }
    const uint8_t* GetData(uint32_t offset = 0) const { return bytes + offset; }

private:
    void assign(const uint8_t* source, uint32_t count);
    uint8_t byteAt(uint32_t offset) const;

    uint8_t* bytes = nullptr;
    uint32_t length = 0;
};
