/*
 * Asks for the global data dump, allowing 5000 ms, and keeps its unpacked bytes.
 */
#include "midi/protocol/GlobalDataReceiver.h"

namespace midi
{

int GlobalDataReceiver::receive()
{
    return request(makeGenerator().makeGlobalDataDumpRequest(), AnalyzedInformation::kindGlobalDataDump, 5000,
                   buffer);
}

} // namespace midi
