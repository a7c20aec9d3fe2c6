#include "midi/protocol/GlobalDataTransmitter.h"

namespace x58147_midi
{

int GlobalDataTransmitter::Transmit(const std::vector<uint8_t>& globalData)
{
    return Deliver(MakeGenerator().makeGlobalDataDump(globalData.data(), globalData.size()), 3000);
}

} // namespace x58147_midi
