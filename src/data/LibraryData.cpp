#include "data/LibraryData.h"

#include "data/serialization/LibraryDataDeserializer.h"
#include "data/serialization/LibraryDataSerializer.h"

#include <cstdio>

namespace x58147_data
{

namespace
{
template <typename Record, size_t Count>
Record& recordOrSpare(std::array<Record, Count>& records, Record& spare, int n, const char* message)
{
    if (n >= 0 && static_cast<size_t>(n) < Count)
        return records[static_cast<size_t>(n)];
    std::printf(message, n);
    return spare;
}
} // namespace

LibraryData& LibraryData::operator=(const LibraryData& other)
{
    programs = other.programs;
    favorites = other.favorites;
    tuneScales = other.tuneScales;
    tuneOcts = other.tuneOcts;
    return *this;
}

ProgramData& LibraryData::getProgram(int n)
{
    return recordOrSpare(programs, spareProgram, n, "Program Number Error: %d\n");
}

const ProgramData& LibraryData::getProgram(int n) const
{
    return const_cast<LibraryData*>(this)->getProgram(n);
}

TuneScaleData& LibraryData::getTuneScale(int n)
{
    return recordOrSpare(tuneScales, spareTuneScale, n, "Tune Scale Number Error: %d\n");
}

const TuneScaleData& LibraryData::getTuneScale(int n) const
{
    return const_cast<LibraryData*>(this)->getTuneScale(n);
}

TuneOctData& LibraryData::getTuneOct(int n)
{
    return recordOrSpare(tuneOcts, spareTuneOct, n, "Tune Oct Number Error: %d\n");
}

const TuneOctData& LibraryData::getTuneOct(int n) const
{
    return const_cast<LibraryData*>(this)->getTuneOct(n);
}

void LibraryData::initialize()
{
    for (auto& program : programs)
        program.initialize();
    favorites.initialize();
    for (auto& scale : tuneScales)
        scale.initialize();
    for (auto& octave : tuneOcts)
        octave.initialize();
}

data::SerializedData LibraryData::serialize() const
{
    return LibraryDataSerializer::serialize(*this);
}

bool LibraryData::deserialize(const data::SerializedData& block)
{
    return LibraryDataDeserializer::deserialize(*this, block);
}

} // namespace x58147_data
