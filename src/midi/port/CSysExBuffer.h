#pragma once

#include <cstdint>
#include <vector>

// A System Exclusive message being assembled across input buffers.
class CSysExBuffer
{
public:
    void Clear();
    void Append(uint8_t byte) { bytes.push_back(byte); }

    bool IsInProgress() const { return inProgress; }
    void SetInProgress(bool value) { inProgress = value; }
    const std::vector<uint8_t>& GetBytes() const { return bytes; }

private:
    bool inProgress = false;
    std::vector<uint8_t> bytes;
};
