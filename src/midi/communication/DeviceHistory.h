#pragma once

#include "file/history/HistoryEntry.h"

namespace midi
{

class DeviceCommunicationProcess;

// Names where a conversation with the synthesizer took place, for its history
// entry: the ports the device manager opened and the identity the process's
// inquiry learnt. The output port names the device in the history.
class DeviceHistory
{
public:
    static void describe(file::HistoryEntry& entry, const DeviceCommunicationProcess& process);
    static juce::String currentSource();
};

} // namespace midi
