#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A System Exclusive message being assembled across input buffers.
class CSysExBuffer
{
public:
    // No message of the protocol comes near this; a longer one is a faulty device's and is abandoned.
    static constexpr size_t maximumSize = 64 * 1024;

    void Clear();
    void Append(uint8_t byte) { bytes.push_back(byte); }
    void Append(const uint8_t* data, size_t count) { bytes.insert(bytes.end(), data, data + count); }
    bool IsFull() const { return bytes.size() >= maximumSize; }
    // How many more bytes fit before the buffer is full.
    size_t GetRoom() const { return bytes.size() < maximumSize ? maximumSize - bytes.size() : 0; }

    bool IsInProgress() const { return inProgress; }
    void SetInProgress(bool value) { inProgress = value; }
    const std::vector<uint8_t>& GetBytes() const { return bytes; }

private:
    bool inProgress = false;
    std::vector<uint8_t> bytes;
};
