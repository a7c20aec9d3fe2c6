#pragma once

#include "midi/port/WakeSignal.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <poll.h>
#include <thread>
#include <vector>

namespace midi
{

class MidiInputPort;
class MidiOutputPort;
struct MidiBufferHeader;

// One event of the MIDI service for the thread that owns the queue.
struct MidiServiceEvent
{
    enum class Kind
    {
        inputData,     // a short message, packed status | data1 << 8 | data2 << 16
        inputLongData, // an input buffer came back, filled or emptied by a reset
        outputDone,    // a long message has been sent
        quit,          // the owner's own stop request
    };

    Kind kind = Kind::quit;
    uint32_t shortMessage = 0;
    MidiBufferHeader* header = nullptr;
    MidiInputPort* inputPort = nullptr;
    MidiOutputPort* outputPort = nullptr;
};

// The events of the ports opened for one receiver, taken one at a time in arrival
// order. Inputs whose device can be waited on are read by the taking thread itself
// while it waits, so their bytes reach it without passing through another thread.
// Another thread may borrow the taking role for a while: the owner's take then
// sleeps until the role comes back, and only the borrower takes events and reads
// the inputs, so events are still handled one at a time and in order.
class MidiServiceEventQueue
{
public:
    MidiServiceEventQueue();
    ~MidiServiceEventQueue();

    // How long an event posted late may wait for another one to wake the taking thread.
    static constexpr int lateEventMilliseconds = 50;

    void post(const MidiServiceEvent& event);
    // For an event that may wait a little, saving a wake-up: while the taking thread
    // sleeps on watched inputs, the event is taken with the next event or input, or
    // after lateEventMilliseconds; otherwise it is posted as any other.
    void postLate(const MidiServiceEvent& event);
    // The owner's: blocks until an event is there and no other thread borrows the role.
    MidiServiceEvent take();

    // Makes the calling thread the taker until it returns the role; waits for the owner
    // to finish the event in hand. False, borrowing nothing, when no input is watched
    // (nothing would be read sooner) or another thread borrows already.
    bool borrowTaking();
    // Gives the role back to the owner, with the events still queued; does nothing when
    // the calling thread does not borrow it.
    void returnTaking();
    // The borrower's take: false when nothing came within the time (0: only what is
    // queued), or when the calling thread does not take the events. A quit posted for
    // the owner ends the borrow, so the owner's thread can stop.
    bool takeFor(MidiServiceEvent& event, int timeoutMilliseconds);
    bool isTakenByThisThread();

    // The taking thread reads the port's device whenever the descriptor is readable,
    // until the device ends or the port is unwatched; false when it cannot wait on it.
    bool watch(MidiInputPort& port, int descriptor);
    // Returns once no read of the port's device and no wait on it is under way; does
    // nothing for a port not watched.
    void unwatch(MidiInputPort& port);

private:
    struct WatchedInput
    {
        MidiInputPort* port = nullptr;
        int descriptor = -1;
    };

    // Wakes the taking thread wherever it sleeps.
    void wake();
    // One wait of the taking thread for input or a wake-up (-1: without a time limit),
    // reading the inputs that became readable.
    void waitForInput(int timeoutMilliseconds);
    void readReadyInputs();

    std::mutex lock;
    std::deque<MidiServiceEvent> events;
    // Set while the taking thread sleeps in poll, so a post knows to wake it there.
    bool polling = false;
    // Set from the taking thread's decision to poll until its poll has returned.
    bool takerInPoll = false;
    // Set from the arming of the late-event timer until the taker sees it run out.
    bool lateTimerArmed = false;
    // An unwatch waits on pollLeft until the poll that may hold its device has returned.
    bool unwatchWaiting = false;
    std::condition_variable pollLeft;
    WakeSignal arrived;
    // The thread that borrows the taking role; none while the owner takes.
    std::thread::id borrower;
    // Set while the owner's thread takes or handles events, that is, unless it sleeps
    // while the role is borrowed or has taken its quit; a borrow waits until it is clear.
    bool ownerBusy = false;
    std::condition_variable borrowChanged;

    // Guards the watched inputs and every read of them.
    std::mutex watchLock;
    std::vector<WatchedInput> watched;
    int wakeDescriptor = -1;
    int timerDescriptor = -1;
    std::vector<pollfd> pollSet;
};

} // namespace midi
