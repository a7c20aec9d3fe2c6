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
    bool IsFull() const { return bytes.size() >= maximumSize; }

    bool IsInProgress() const { return inProgress; }
    void SetInProgress(bool value) { inProgress = value; }
    const std::vector<uint8_t>& GetBytes() const { return bytes; }

private:
    bool inProgress = false;
    std::vector<uint8_t> bytes;
};
