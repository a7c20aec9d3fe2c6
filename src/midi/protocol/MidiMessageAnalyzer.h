#pragma once

#include "midi/protocol/AnalyzedInformation.h"

#include <cstddef>
#include <cstdint>

namespace midi
{

// Classifies a received System Exclusive message; stateless.
class MidiMessageAnalyzer
{
public:
    virtual ~MidiMessageAnalyzer() = default;

    AnalyzedInformation analyze(const uint8_t* bytes, size_t length, int familyCode) const;
};

} // namespace midi
