#pragma once

#include <cstdint>

namespace midi
{

// One MIDI message: a short message, a System Exclusive message or a meta event.
// Owns a copy of its bytes.
class MidiPortMessage
{
public:
    // The one-byte timing clock 0xF8.
    MidiPortMessage();
    MidiPortMessage(const uint8_t* bytes, uint32_t length);
    MidiPortMessage(const MidiPortMessage& other);
    MidiPortMessage& operator=(const MidiPortMessage& other);
    ~MidiPortMessage();

    bool isMetaEvent() const;
    bool isSysEx() const;
    // Each gives 0 for a meta event or a message too short to hold the byte.
    uint8_t getStatusByte() const;
    uint8_t getData1() const;
    uint8_t getData2() const;

    uint32_t getLength() const { return length; }
    const uint8_t* getData(uint32_t offset = 0) const { return bytes + offset; }

private:
    void assign(const uint8_t* source, uint32_t count);
    uint8_t byteAt(uint32_t offset) const;

    uint8_t* bytes = nullptr;
    uint32_t length = 0;
};

} // namespace midi
