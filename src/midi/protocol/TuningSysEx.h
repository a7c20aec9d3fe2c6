#pragma once

#include "data/OctaveTuningData.h"
#include "data/ScaleTuningData.h"
#include "midi/protocol/AnalyzedInformation.h"
#include "midi/protocol/SysExGenerator.h"

namespace midi
{

// The dump messages of one kind of user tuning: their builders and the kind a dump is analyzed as.
template <typename Tuning> struct TuningSysEx;

template <> struct TuningSysEx<data::ScaleTuningData>
{
    static constexpr auto makeDumpRequest = &SysExGenerator::makeScaleTuningDumpRequest;
    static constexpr auto makeDump = &SysExGenerator::makeScaleTuningDump;
    static constexpr int dumpKind = AnalyzedInformation::kindScaleTuningDump;
};

template <> struct TuningSysEx<data::OctaveTuningData>
{
    static constexpr auto makeDumpRequest = &SysExGenerator::makeOctaveTuningDumpRequest;
    static constexpr auto makeDump = &SysExGenerator::makeOctaveTuningDump;
    static constexpr int dumpKind = AnalyzedInformation::kindOctaveTuningDump;
};

} // namespace midi
