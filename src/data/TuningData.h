#pragma once

#include "data/Data.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace data
{

// Common shape of the scale and octave records: numEntries entries of Note,
// Cent-H and Cent-L, each a 7-bit byte, plus an information record. Copy
// construction takes bytes and information; assignment takes the bytes only,
// so the target keeps its own Programmer and Comment.
template <size_t NumEntries, typename Information> class TuningData : public Data
{
public:
    static constexpr size_t numEntries = NumEntries;
    static constexpr size_t size = NumEntries * 3;

    TuningData() { initialize(); }
    TuningData(const TuningData&) = default;

    TuningData& operator=(const TuningData& other)
    {
        bytes = other.bytes;
        return *this;
    }

    // Equal temperament: entry n is (n, 0, 0). The information is kept.
    void initialize()
    {
        for (size_t n = 0; n < NumEntries; ++n)
        {
            bytes[n * 3] = static_cast<std::uint8_t>(n);
            bytes[n * 3 + 1] = 0;
            bytes[n * 3 + 2] = 0;
        }
    }

    // Copies min(length, size) bytes; every byte beyond them becomes 0.
    void setBytes(const std::uint8_t* source, size_t length)
    {
        bytes.fill(0);
        if (source != nullptr)
            std::memcpy(bytes.data(), source, length < size ? length : size);
    }

    const std::uint8_t* getBytes() const { return bytes.data(); }
    // The same bytes (the information beside them aside).
    bool hasSameBytes(const TuningData& other) const { return bytes == other.bytes; }

    int getNote(int n) const { return entryByte(n, 0); }
    int getCentH(int n) const { return entryByte(n, 1); }
    int getCentL(int n) const { return entryByte(n, 2); }
    void setNote(int n, int value) { setEntryByte(n, 0, value); }
    void setCentH(int n, int value) { setEntryByte(n, 1, value); }
    void setCentL(int n, int value) { setEntryByte(n, 2, value); }

    // The 14-bit fraction Cent-H * 128 + Cent-L of entry n: that many 16384ths of a semitone.
    int getFraction(int n) const { return getCentH(n) * 128 + getCentL(n); }
    // The fraction in whole cents, rounded: 0-100.
    int getCents(int n) const { return (getFraction(n) * 100 + 8192) / 16384; }

    const Information& getInformation() const { return information; }
    void setInformation(const Information& newInformation) { information = newInformation; }

private:
    static bool isEntry(int n) { return n >= 0 && static_cast<size_t>(n) < NumEntries; }

    // Entry numbers out of range read as 0 and are not written.
    int entryByte(int n, int field) const
    {
        return isEntry(n) ? bytes[static_cast<size_t>(n) * 3 + static_cast<size_t>(field)] & 0x7f : 0;
    }

    void setEntryByte(int n, int field, int value)
    {
        if (isEntry(n))
            bytes[static_cast<size_t>(n) * 3 + static_cast<size_t>(field)] =
                static_cast<std::uint8_t>(value & 0x7f);
    }

    std::array<std::uint8_t, size> bytes;
    Information information;
};

} // namespace data
