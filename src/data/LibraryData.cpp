/*
 * Holds the whole memory image and sends every numbered access through recordOrSpare. A bad number
 * prints a message and yields the matching spare record instead of indexing out of range.
 * Serialization goes to the library serializer and deserializer.
 */
#include "data/LibraryData.h"

#include "data/serialization/LibraryDataDeserializer.h"
#include "data/serialization/LibraryDataSerializer.h"

#include <cstdio>

namespace data
{

namespace
{
// Shared bounds check for the three getters. For programs (Count 200), n = 200 fails, prints
// "Program Number Error: 200" and returns the spare. The message must hold exactly one %d for n.
template <typename Record, size_t Count>
Record& recordOrSpare(std::array<Record, Count>& records, Record& spare, int n, const char* message)
{
    if (n >= 0 && static_cast<size_t>(n) < Count)
        return records[static_cast<size_t>(n)];
    std::printf(message, n);
    return spare;
}
} // namespace

// The spare records are not assigned, so each side keeps its own spares.
LibraryData& LibraryData::operator=(const LibraryData& other)
{
    programs = other.programs;
    favorites = other.favorites;
    scaleTunings = other.scaleTunings;
    octaveTunings = other.octaveTunings;
    return *this;
}

ProgramData& LibraryData::getProgram(int n)
{
    return recordOrSpare(programs, spareProgram, n, "Program Number Error: %d\n");
}

// The const overloads reuse the non-const lookup through const_cast and return a const reference,
// which may be the spare.
const ProgramData& LibraryData::getProgram(int n) const
{
    return const_cast<LibraryData*>(this)->getProgram(n);
}

ScaleTuningData& LibraryData::getScaleTuning(int n)
{
    return recordOrSpare(scaleTunings, spareScaleTuning, n, "Tune Scale Number Error: %d\n");
}

const ScaleTuningData& LibraryData::getScaleTuning(int n) const
{
    return const_cast<LibraryData*>(this)->getScaleTuning(n);
}

OctaveTuningData& LibraryData::getOctaveTuning(int n)
{
    return recordOrSpare(octaveTunings, spareOctaveTuning, n, "Tune Oct Number Error: %d\n");
}

const OctaveTuningData& LibraryData::getOctaveTuning(int n) const
{
    return const_cast<LibraryData*>(this)->getOctaveTuning(n);
}

// Each program and tuning is reset in place in turn; the spares are left as they are.
void LibraryData::initialize()
{
    for (auto& program : programs)
        program.initialize();
    favorites.initialize();
    for (auto& scale : scaleTunings)
        scale.initialize();
    for (auto& octave : octaveTunings)
        octave.initialize();
}

SerializedData LibraryData::serialize() const
{
    return LibraryDataSerializer::serialize(*this);
}

bool LibraryData::deserialize(const SerializedData& block)
{
    return LibraryDataDeserializer::deserialize(*this, block);
}

} // namespace data
