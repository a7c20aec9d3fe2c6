/*
 * Empties the bytes only; the in-progress flag is left as it is.
 */
#include "midi/port/CSysExBuffer.h"

void CSysExBuffer::Clear()
{
    bytes.clear();
}
