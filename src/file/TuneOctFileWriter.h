#pragma once

#include "data/TuneOctData.h"
#include "file/FileWriter.h"

namespace x58147_file
{

// Saves one octave tuning with its information.
class TuneOctFileWriter : public file::FileWriter
{
public:
    explicit TuneOctFileWriter(const x58147_data::TuneOctData* source);
    int write(const juce::File& path) override;

private:
    const x58147_data::TuneOctData* source;
};

} // namespace x58147_file
