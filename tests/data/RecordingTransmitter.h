#pragma once

#include "data/CurrentDataTransmitter.h"
#include "data/OctaveTuningData.h"
#include "data/ProgramData.h"
#include "data/ScaleTuningData.h"

#include <vector>

namespace data_test
{

// Keeps a copy of everything handed over for sending, installed for its lifetime.
struct RecordingTransmitter : data::CurrentDataTransmitter
{
    RecordingTransmitter() { install(this); }
    // Uninstalling in the destructor stops the data code from calling this object once it is gone.
    ~RecordingTransmitter() override { uninstall(this); }

    void transmitCurrentProgram(const data::ProgramData& program) override { programs.push_back(program); }
    void transmitCurrentScaleTuning(const data::ScaleTuningData& scale) override { scales.push_back(scale); }
    void transmitCurrentOctaveTuning(const data::OctaveTuningData& octave) override
    {
        octaves.push_back(octave);
    }

    std::vector<data::ProgramData> programs;
    std::vector<data::ScaleTuningData> scales;
    std::vector<data::OctaveTuningData> octaves;
};

} // namespace data_test
