/*
 * Requests the current program dump; only a matching reply copies its bytes into the held program,
 * and otherwise the program keeps its old contents.
 */
#include "midi/protocol/CurrentProgramReceiver.h"

#include "midi/protocol/MidiCommunicationResult.h"

namespace midi
{

int CurrentProgramReceiver::receive()
{
    const auto result = request(makeGenerator().makeCurrentProgramDumpRequest(),
                                AnalyzedInformation::kindCurrentProgramDump, 5000, buffer);
    if (result == resultNoError)
        program.setBytes(buffer.data(), buffer.size());
    return result;
}

} // namespace midi
