/*
 * Sends a program as a numbered dump, waiting up to 3000 ms for acknowledgement.
 */
#include "midi/protocol/ProgramDataTransmitter.h"

namespace midi
{

int ProgramDataTransmitter::transmit(const data::ProgramData& program, int programNumber)
{
    return deliver(makeGenerator().makeProgramDump(program.getBytes(), programNumber), 3000);
}

} // namespace midi
