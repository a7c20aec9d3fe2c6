#pragma once

#include "data/PresetData.h"
#include "file/FileReader.h"

namespace file
{

// Opens a preset file: its preset information and programs.
class PresetFileReader : public FileReader
{
public:
    explicit PresetFileReader(data::PresetData* target);
    int read(const juce::File& path) override;

private:
    data::PresetData* target;
};

} // namespace file
