#pragma once

#include "data/PresetData.h"
#include "file/FileReader.h"

namespace x58147_file
{

// Opens a preset file: its preset information and programs.
class PresetFileReader : public file::FileReader
{
public:
    explicit PresetFileReader(x58147_data::PresetData* target);
    int read(const juce::File& path) override;

private:
    x58147_data::PresetData* target;
};

} // namespace x58147_file
