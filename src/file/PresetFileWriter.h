#pragma once

#include "data/PresetData.h"
#include "file/FileWriter.h"

namespace file
{

// Saves a preset file: the preset information and all 200 programs (402 members).
class PresetFileWriter : public FileWriter
{
public:
    explicit PresetFileWriter(const data::PresetData* source);
    int write(const juce::File& path) override;

private:
    const data::PresetData* source;
};

} // namespace file
