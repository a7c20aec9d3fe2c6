#pragma once

#include "data/TuneOctData.h"
#include "data/TuneScaleData.h"
#include "midi/protocol/AnalyzedInformation.h"
#include "midi/protocol/SysExGenerator.h"

namespace x58147_midi
{

// The dump messages of one kind of user tuning: their builders and the kind a dump is analyzed as.
template <typename Tuning> struct TuningSysEx;

template <> struct TuningSysEx<x58147_data::TuneScaleData>
{
    static constexpr auto makeDumpRequest = &SysExGenerator::makeTuneScaleDumpRequest;
    static constexpr auto makeDump = &SysExGenerator::makeTuneScaleDump;
    static constexpr int dumpKind = AnalyzedInformation::kindTuneScaleDump;
};

template <> struct TuningSysEx<x58147_data::TuneOctData>
{
    static constexpr auto makeDumpRequest = &SysExGenerator::makeTuneOctDumpRequest;
    static constexpr auto makeDump = &SysExGenerator::makeTuneOctDump;
    static constexpr int dumpKind = AnalyzedInformation::kindTuneOctDump;
};

} // namespace x58147_midi
