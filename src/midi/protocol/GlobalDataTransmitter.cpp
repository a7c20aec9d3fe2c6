/*
 * Sends the global data as a dump, waiting up to 3000 ms for its acknowledgement.
 */
#include "midi/protocol/GlobalDataTransmitter.h"

namespace midi
{

int GlobalDataTransmitter::transmit(const std::vector<uint8_t>& globalData)
{
    return deliver(makeGenerator().makeGlobalDataDump(globalData.data(), globalData.size()), 3000);
}

} // namespace midi
