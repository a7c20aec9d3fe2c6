#pragma once

#include "data/CurrentDataTransmitter.h"
#include "data/ProgramData.h"
#include "data/TuneOctData.h"
#include "data/TuneScaleData.h"

#include <vector>

namespace data_test
{

// Keeps a copy of everything handed over for sending, installed for its lifetime.
struct RecordingTransmitter : x58147_data::CurrentDataTransmitter
{
    RecordingTransmitter() { install(this); }
    ~RecordingTransmitter() override { uninstall(this); }

    void transmitCurrentProgram(const x58147_data::ProgramData& program) override
    {
        programs.push_back(program);
    }
    void transmitCurrentTuneScale(const x58147_data::TuneScaleData& scale) override
    {
        scales.push_back(scale);
    }
    void transmitCurrentTuneOct(const x58147_data::TuneOctData& octave) override
    {
        octaves.push_back(octave);
    }

    std::vector<x58147_data::ProgramData> programs;
    std::vector<x58147_data::TuneScaleData> scales;
    std::vector<x58147_data::TuneOctData> octaves;
};

} // namespace data_test
