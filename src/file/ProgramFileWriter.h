#pragma once

#include "data/ProgramData.h"
#include "file/FileWriter.h"

namespace file
{

// Saves one program with its information.
class ProgramFileWriter : public FileWriter
{
public:
    explicit ProgramFileWriter(const data::ProgramData* source);
    int write(const juce::File& path) override;

private:
    const data::ProgramData* source;
};

} // namespace file
