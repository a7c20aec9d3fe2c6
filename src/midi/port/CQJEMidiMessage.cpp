/*
 * Keeps one MIDI message as its own heap copy of the given bytes. The constructors and assignment
 * all go through assign, and the status and data accessors go through byteAt, which answers 0 for
 * a meta event or for an offset past the end.
 */
#include "midi/port/CQJEMidiMessage.h"

#include <cstring>

CQJEMidiMessage::CQJEMidiMessage()
{
    const uint8_t timingClock = 0xF8;
    assign(&timingClock, 1);
}

CQJEMidiMessage::CQJEMidiMessage(const uint8_t* source, uint32_t count)
{
    assign(source, count);
}

CQJEMidiMessage::CQJEMidiMessage(const CQJEMidiMessage& other)
{
    assign(other.bytes, other.length);
}

CQJEMidiMessage& CQJEMidiMessage::operator=(const CQJEMidiMessage& other)
{
    if (this != &other)
    {
        // The old block is freed and the fields reset first, because assign leaves them untouched
        // when the other message is empty.
        delete[] bytes;
        bytes = nullptr;
        length = 0;
        assign(other.bytes, other.length);
    }
    return *this;
}

CQJEMidiMessage::~CQJEMidiMessage()
{
    delete[] bytes;
    length = 0;
}

void CQJEMidiMessage::assign(const uint8_t* source, uint32_t count)
{
    // Null or empty input leaves the block null and the length 0.
    if (source == nullptr || count == 0)
        return;
    bytes = new uint8_t[count];
    std::memcpy(bytes, source, count);
    length = count;
}

uint8_t CQJEMidiMessage::byteAt(uint32_t offset) const
{
    if (IsMetaEvent() || offset >= length)
        return 0;
    return bytes[offset];
}

bool CQJEMidiMessage::IsMetaEvent() const
{
    return length >= 3 && bytes[0] == 0xFF;
}

bool CQJEMidiMessage::IsSysEx() const
{
    return !IsMetaEvent() && length >= 1 && bytes[0] == 0xF0;
}

uint8_t CQJEMidiMessage::GetStatusByte() const
{
    return byteAt(0);
}

uint8_t CQJEMidiMessage::GetData1() const
{
    return byteAt(1);
}

uint8_t CQJEMidiMessage::GetData2() const
{
    return byteAt(2);
}
