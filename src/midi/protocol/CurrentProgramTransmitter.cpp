/*
 * Delivers the program's bytes as a current-program dump, with a 5000 limit.
 */
#include "midi/protocol/CurrentProgramTransmitter.h"

namespace midi
{

int CurrentProgramTransmitter::transmit(const data::ProgramData& program)
{
    return deliver(makeGenerator().makeCurrentProgramDump(program.getBytes()), 5000);
}

} // namespace midi
