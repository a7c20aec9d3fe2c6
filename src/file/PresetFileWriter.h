#pragma once

#include "data/PresetData.h"
#include "file/FileWriter.h"

namespace x58147_file
{

// Saves a preset file: the preset information and all 200 programs (402 members).
class PresetFileWriter : public file::FileWriter
{
public:
    explicit PresetFileWriter(const x58147_data::PresetData* source);
    int write(const juce::File& path) override;

private:
    const x58147_data::PresetData* source;
};

} // namespace x58147_file
