#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <juce_core/juce_core.h>
#include <memory>
#include <mutex>
#include <sys/types.h>
#include <vector>

namespace midi
{

class MidiInputPort;

// One open byte stream of plain MIDI bytes (a raw MIDI device node or a
// Unix-domain stream socket), shared by the input and output port of its device.
// What arrives is read by the thread that handles the events of an attached
// input port, which waits on the descriptor, and handed to every attached input port.
class ByteStreamConnection
{
public:
    enum class Kind
    {
        deviceNode,
        socket,
    };

    // A stalled device cannot hold a send longer than this.
    static constexpr int defaultWriteDeadlineMilliseconds = 2000;

    // Null when the path cannot be opened or connected, or when a socket is served
    // by another user than this one or root (told on standard error).
    static std::shared_ptr<ByteStreamConnection>
    open(const juce::String& path, Kind kind,
         int writeDeadlineMilliseconds = defaultWriteDeadlineMilliseconds);
    ~ByteStreamConnection();

    // Only a listener of the same user or root may pose as the synthesizer.
    static bool isTrustedSocketUser(uid_t listenerUser, uid_t ownUser);

    void attachInput(MidiInputPort& port);
    void detachInput(MidiInputPort& port);
    int descriptor() const { return fd; }
    // Reads what has arrived, without blocking, into every attached input port;
    // false once the peer has closed or the device has gone.
    bool readAvailable();
    // Writes all bytes; false when the peer is gone, the deadline passes or
    // abortWrite cuts the write short. A failed write leaves the stream broken.
    bool write(const uint8_t* bytes, size_t length);
    // Ends a write that waits for the device; does nothing when none does.
    void abortWrite();
    // False once the peer has closed, the device has gone or a write has failed.
    bool isAlive() const;

private:
    ByteStreamConnection(int descriptor, int writeDeadline);
    bool writeAll(const uint8_t* bytes, size_t length);

    const int fd;
    const int writeDeadlineMilliseconds;
    // Wakes a waiting write to give up.
    int wakeWriter[2] = {-1, -1};
    std::mutex writeLock;
    std::mutex abortLock;
    bool writing = false;
    bool aborted = false;
    std::mutex inputLock;
    std::vector<MidiInputPort*> inputs;
    std::atomic<bool> broken{false};
};

} // namespace midi
