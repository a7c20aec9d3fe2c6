#pragma once

#include "file/FileReader.h"

namespace application
{

// Imports a ".scl" file into the selected user octave or scale as one undo step
// ("PasteOctaveTuning" or "PasteScaleTuning"), through the loaded keyboard map when it fits.
class ScalaDataImporter : public file::FileReader
{
public:
    int read(const juce::File& file) override;
};

} // namespace application
