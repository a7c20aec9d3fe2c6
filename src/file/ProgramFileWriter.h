#pragma once

#include "data/ProgramData.h"
#include "file/FileWriter.h"

namespace x58147_file
{

// Saves one program with its information.
class ProgramFileWriter : public file::FileWriter
{
public:
    explicit ProgramFileWriter(const x58147_data::ProgramData* source);
    int write(const juce::File& path) override;

private:
    const x58147_data::ProgramData* source;
};

} // namespace x58147_file
