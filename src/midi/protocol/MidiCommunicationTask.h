#pragma once

#include "midi/port/MidiPortListener.h"
#include "midi/protocol/AnalyzedInformation.h"
#include "midi/protocol/MidiMessageQueue.h"
#include "midi/protocol/SysExGenerator.h"

#include <atomic>
#include <initializer_list>
#include <vector>

namespace midi
{

class MidiPort;

// Base of every exchange with the synthesizer. Listening to the device
// manager's port layer for its whole life, it queues a copy of every System
// Exclusive message that arrives meanwhile.
class MidiCommunicationTask
{
public:
    explicit MidiCommunicationTask(int channel);
    virtual ~MidiCommunicationTask();

    int getChannel() const { return channel; }

    // Multiplies every reply time-out; lets tests and benchmarks run the
    // failure paths without waiting seconds.
    static void setTimeoutScale(double scale);

    // While the flag is set, every reply wait on the calling thread ends at once. A
    // communication thread hands over its flag for the time of its run (null: none).
    static void setAbandonFlagOfThisThread(const std::atomic<bool>* flag);

protected:
    SysExGenerator makeGenerator() const { return SysExGenerator(channel, familyCode); }
    bool send(const std::vector<uint8_t>& message);

    // Any program number or tuning index in a reply.
    static constexpr int anyValue = -1;

    // Returns the first queued message, in arrival order, of one of the kinds;
    // anything else is discarded. A message of the reply kind counts only when
    // its value is the reply value (or that is anyValue), so a late reply to an
    // earlier request is never taken for this one. Kind 1 when nothing came in time.
    AnalyzedInformation waitForMessage(std::initializer_list<int> kinds, int timeoutMilliseconds,
                                       int replyKind = AnalyzedInformation::kindUnknown,
                                       int replyValue = anyValue);

    // Sends the message and waits for the reply kind with the reply value, a data
    // load error or a broken dump; returns the result code. The reply is stored
    // on success.
    int exchange(const std::vector<uint8_t>& message, int replyKind, int loadErrorCode,
                 int timeoutMilliseconds, AnalyzedInformation* reply = nullptr, int replyValue = anyValue);
    // A dump request: on success the reply's data goes into the buffer. The reply
    // value is the program number or tuning index the request names.
    int request(const std::vector<uint8_t>& message, int replyKind, int timeoutMilliseconds,
                std::vector<uint8_t>& buffer, int replyValue = anyValue);
    // A data dump, acknowledged by data load completed or data load error.
    int deliver(const std::vector<uint8_t>& message, int timeoutMilliseconds);
    // The result of an exchange that got no reply: the device is gone, or it did not answer.
    int noReplyResult() const;

    int channel;
    int familyCode;

private:
    // Registered in the task's place: the port layer may call it while a derived
    // task is still being built or already torn down, which must not touch the
    // task's own virtual table.
    class Receiver : public MidiPortListener
    {
    public:
        explicit Receiver(MidiMessageQueue& target) : queue(target) {}
        void onSysExMessage(MidiPort&, const MidiPortMessage& message) override { queue.push(message); }

    private:
        MidiMessageQueue& queue;
    };

    MidiPort& midi;
    // Set once a wait saw the synthesizer's ports gone; a wait ends then.
    bool portsGone = false;
    MidiMessageQueue queue;
    Receiver receiver{queue};
};

} // namespace midi
