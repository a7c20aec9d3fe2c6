/*
 * Drops every byte held, leaving the buffer empty.
 */
#include "midi/CSysExBuffer.h"

void CSysExBuffer::Clear()
{
    bytes.clear();
}
