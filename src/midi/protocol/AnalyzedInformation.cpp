/*
 * Builds a recognised message from its kind, value and payload, or an unrecognised one that keeps
 * kind at kindUnknown and records why.
 */
#include "midi/protocol/AnalyzedInformation.h"

#include <utility>

namespace midi
{

AnalyzedInformation::AnalyzedInformation(int kindToUse, int valueToUse, std::vector<uint8_t> dataToUse)
    : kind(kindToUse), value(valueToUse), data(std::move(dataToUse))
{
}

AnalyzedInformation::AnalyzedInformation(Unrecognised reason) : unrecognised(reason) {}

} // namespace midi
