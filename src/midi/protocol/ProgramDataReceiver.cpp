/*
 * Requests one program's dump by number, allowing 8000 ms, and on success loads the unpacked bytes
 * into the held program.
 */
#include "midi/protocol/ProgramDataReceiver.h"

#include "midi/protocol/MidiCommunicationResult.h"

namespace midi
{

int ProgramDataReceiver::receive(int programNumber)
{
    const auto result = request(makeGenerator().makeProgramDumpRequest(programNumber),
                                AnalyzedInformation::kindProgramDump, 8000, buffer, programNumber);
    if (result == resultNoError)
        program.setBytes(buffer.data(), buffer.size());
    return result;
}

} // namespace midi
