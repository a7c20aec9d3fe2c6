#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace midi
{

// A System Exclusive message being assembled across input buffers.
class SysExBuffer
{
public:
    // No message of the protocol comes near this; a longer one is a faulty device's and is abandoned.
    static constexpr size_t maximumSize = 64 * 1024;

    void clear();
    void append(uint8_t byte) { bytes.push_back(byte); }
    void append(const uint8_t* data, size_t count) { bytes.insert(bytes.end(), data, data + count); }
    bool isFull() const { return bytes.size() >= maximumSize; }
    // How many more bytes fit before the buffer is full.
    size_t getRoom() const { return bytes.size() < maximumSize ? maximumSize - bytes.size() : 0; }

    bool isInProgress() const { return inProgress; }
    void setInProgress(bool value) { inProgress = value; }
    const std::vector<uint8_t>& getBytes() const { return bytes; }

private:
    bool inProgress = false;
    std::vector<uint8_t> bytes;
};

} // namespace midi
