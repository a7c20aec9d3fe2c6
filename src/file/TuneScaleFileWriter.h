#pragma once

#include "data/TuneScaleData.h"
#include "file/FileWriter.h"

namespace x58147_file
{

// Saves one scale tuning with its information.
class TuneScaleFileWriter : public file::FileWriter
{
public:
    explicit TuneScaleFileWriter(const x58147_data::TuneScaleData* source);
    int write(const juce::File& path) override;

private:
    const x58147_data::TuneScaleData* source;
};

} // namespace x58147_file
