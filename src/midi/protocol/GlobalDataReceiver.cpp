#include "midi/protocol/GlobalDataReceiver.h"

namespace x58147_midi
{

int GlobalDataReceiver::Receive()
{
    return Request(MakeGenerator().makeGlobalDataDumpRequest(), AnalyzedInformation::kindGlobalDataDump, 5000,
                   buffer);
}

} // namespace x58147_midi
