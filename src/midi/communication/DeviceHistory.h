#pragma once

#include "file/history/HistoryEntry.h"

namespace midi
{

// Names where a conversation with the synthesizer took place, for its history
// entries: the ports the device manager has open, taken on the message thread
// before the conversation, and the identity its inquiry learnt. The output port
// names the device in the history, together with that identity.
class DeviceHistory
{
public:
    // The ports open now; message thread.
    static DeviceHistory current();

    const juce::String& source() const { return portOut; }
    // Any thread.
    void describe(file::HistoryEntry& entry, const juce::String& identity) const;

private:
    juce::String portIn, portOut;
};

} // namespace midi
