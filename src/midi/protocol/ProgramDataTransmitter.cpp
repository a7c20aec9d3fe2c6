#include "midi/protocol/ProgramDataTransmitter.h"

namespace x58147_midi
{

int ProgramDataTransmitter::Transmit(const x58147_data::ProgramData& program, int programNumber)
{
    return Deliver(MakeGenerator().makeProgramDump(program.getBytes(), programNumber), 3000);
}

} // namespace x58147_midi
