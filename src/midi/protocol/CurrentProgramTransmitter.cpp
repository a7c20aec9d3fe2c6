#include "midi/protocol/CurrentProgramTransmitter.h"

namespace x58147_midi
{

int CurrentProgramTransmitter::Transmit(const x58147_data::ProgramData& program)
{
    return Deliver(MakeGenerator().makeCurrentProgramDump(program.getBytes()), 5000);
}

} // namespace x58147_midi
