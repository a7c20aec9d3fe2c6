#include "midi/protocol/CurrentProgramReceiver.h"

#include "midi/protocol/MidiCommunicationResult.h"

namespace x58147_midi
{

int CurrentProgramReceiver::Receive()
{
    const auto result = Request(MakeGenerator().makeCurrentProgramDumpRequest(),
                                AnalyzedInformation::kindCurrentProgramDump, 5000, buffer);
    if (result == midi::resultNoError)
        program.setBytes(buffer.data(), buffer.size());
    return result;
}

} // namespace x58147_midi
