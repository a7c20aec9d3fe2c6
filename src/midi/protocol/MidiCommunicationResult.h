#pragma once

namespace midi
{

// Result codes of an exchange with the synthesizer and of a communication process.
enum MidiCommunicationResult
{
    resultNoError = 0,
    resultCanceled = 1,
    resultFailedToOpenDialog = 2,
    resultTimeout = 3,
    resultTargetDevice = 4,
    resultNakOnReceive = 5,
    resultNakOnWrite = 6,
    resultWriteError = 7,
    resultMessageBroken = 8,
    // The synthesizer's port went away during the exchange (unplugged, switched off).
    resultDisconnected = 9,
    // What a write would overwrite could not be kept in the history, so nothing was written.
    resultNotKeptInHistory = 10
};

} // namespace midi
