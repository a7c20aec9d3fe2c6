#include "midi/protocol/ProgramDataReceiver.h"

#include "midi/protocol/MidiCommunicationResult.h"

namespace x58147_midi
{

int ProgramDataReceiver::Receive(int programNumber)
{
    const auto result = Request(MakeGenerator().makeProgramDumpRequest(programNumber),
                                AnalyzedInformation::kindProgramDump, 8000, buffer, programNumber);
    if (result == midi::resultNoError)
        program.setBytes(buffer.data(), buffer.size());
    return result;
}

} // namespace x58147_midi
