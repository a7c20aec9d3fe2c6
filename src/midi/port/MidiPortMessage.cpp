/*
 * Holds its own heap copy of a message's bytes, copied on construction and assignment and freed on
 * destruction; the byte getters go through byteAt, which gives 0 for a meta event or an offset
 * past the end.
 */
#include "midi/port/MidiPortMessage.h"

#include <cstring>

namespace midi
{

MidiPortMessage::MidiPortMessage()
{
    const uint8_t timingClock = 0xF8;
    // A default message therefore always holds one byte, never zero.
    assign(&timingClock, 1);
}

MidiPortMessage::MidiPortMessage(const uint8_t* source, uint32_t count)
{
    assign(source, count);
}

MidiPortMessage::MidiPortMessage(const MidiPortMessage& other)
{
    assign(other.bytes, other.length);
}

MidiPortMessage& MidiPortMessage::operator=(const MidiPortMessage& other)
{
    if (this != &other)
    {
        // Old bytes are freed and the fields reset first, because assign leaves them untouched
        // when the source is empty; an empty source then yields an empty message.
        delete[] bytes;
        bytes = nullptr;
        length = 0;
        assign(other.bytes, other.length);
    }
    return *this;
}

MidiPortMessage::~MidiPortMessage()
{
    delete[] bytes;
    length = 0;
}

void MidiPortMessage::assign(const uint8_t* source, uint32_t count)
{
    if (source == nullptr || count == 0)
        return;
    bytes = new uint8_t[count];
    std::memcpy(bytes, source, count);
    length = count;
}

uint8_t MidiPortMessage::byteAt(uint32_t offset) const
{
    if (isMetaEvent() || offset >= length)
        return 0;
    return bytes[offset];
}

bool MidiPortMessage::isMetaEvent() const
{
    // A leading 0xFF counts as a meta event only with at least three bytes.
    return length >= 3 && bytes[0] == 0xFF;
}

bool MidiPortMessage::isSysEx() const
{
    return !isMetaEvent() && length >= 1 && bytes[0] == 0xF0;
}

uint8_t MidiPortMessage::getStatusByte() const
{
    return byteAt(0);
}

uint8_t MidiPortMessage::getData1() const
{
    return byteAt(1);
}

uint8_t MidiPortMessage::getData2() const
{
    return byteAt(2);
}

} // namespace midi
