/*
 * Empties the collected bytes only; the in-progress flag keeps its value.
 */
#include "midi/port/SysExBuffer.h"

namespace midi
{

void SysExBuffer::clear()
{
    bytes.clear();
}

} // namespace midi
