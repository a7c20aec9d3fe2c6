#pragma once

#include "data/Data.h"
#include "data/FavoriteData.h"
#include "data/OctaveTuningData.h"
#include "data/ProgramData.h"
#include "data/ScaleTuningData.h"
#include "data/serialization/SerializableData.h"

#include <array>

namespace data
{

// The image of the synthesizer's memory: 200 programs, the favorites, six user
// scales and six user octaves. Out-of-range numbers print a diagnostic and reach
// a spare record that is never shown, saved or sent.
class LibraryData : public Data, public SerializableData
{
public:
    static constexpr int numPrograms = 200;
    static constexpr int numTunings = 6;

    LibraryData() = default;
    LibraryData(const LibraryData&) = default;
    // Copies the programs (with information), the favorites and the tuning bytes;
    // the tunings keep their own information records.
    LibraryData& operator=(const LibraryData& other);

    ProgramData& getProgram(int n);
    const ProgramData& getProgram(int n) const;
    ScaleTuningData& getScaleTuning(int n);
    const ScaleTuningData& getScaleTuning(int n) const;
    OctaveTuningData& getOctaveTuning(int n);
    const OctaveTuningData& getOctaveTuning(int n) const;
    FavoriteData& getFavoriteData() { return favorites; }
    const FavoriteData& getFavoriteData() const { return favorites; }

    // Init programs, default favorites, equal temperament; information records stay.
    void initialize();

    SerializedData serialize() const override;
    bool deserialize(const SerializedData& block) override;

private:
    std::array<ProgramData, numPrograms> programs;
    FavoriteData favorites;
    ProgramData spareProgram;
    std::array<ScaleTuningData, numTunings> scaleTunings;
    ScaleTuningData spareScaleTuning;
    std::array<OctaveTuningData, numTunings> octaveTunings;
    OctaveTuningData spareOctaveTuning;
};

} // namespace data
