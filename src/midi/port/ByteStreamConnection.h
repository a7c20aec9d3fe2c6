#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <juce_core/juce_core.h>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace midi
{

class MidiInputPort;

// One open byte stream of plain MIDI bytes (a raw MIDI device node or a
// Unix-domain stream socket), shared by the input and output port of its device.
// A reader thread hands what arrives to every attached input port.
class ByteStreamConnection
{
public:
    enum class Kind
    {
        deviceNode,
        socket,
    };

    // Null when the path cannot be opened or connected.
    static std::shared_ptr<ByteStreamConnection> open(const juce::String& path, Kind kind);
    ~ByteStreamConnection();

    void attachInput(MidiInputPort& port);
    void detachInput(MidiInputPort& port);
    // Writes all bytes; false when the peer is gone or does not take them in time.
    bool write(const uint8_t* bytes, size_t length);

private:
    ByteStreamConnection(int descriptor, int wakeRead, int wakeWrite);
    void readLoop();

    const int fd;
    const int wakeReadFd;
    const int wakeWriteFd;
    std::mutex writeLock;
    std::mutex inputLock;
    std::vector<MidiInputPort*> inputs;
    std::atomic<bool> broken{false};
    std::thread reader;
};

} // namespace midi
