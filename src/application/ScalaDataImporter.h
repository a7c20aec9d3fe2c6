#pragma once

#include "file/FileReader.h"

namespace x58147_file
{

// Imports a ".scl" file into the selected user octave or scale as one undo step
// ("PasteTuneOct" or "PasteTuneScale"), through the loaded keyboard map when it fits.
class ScalaDataImporter : public file::FileReader
{
public:
    int read(const juce::File& file) override;
};

} // namespace x58147_file
