#pragma once

#include <cstdint>
#include <vector>

namespace midi
{

// What a received System Exclusive message turned out to be.
class AnalyzedInformation
{
public:
    enum Kind
    {
        kindBrokenDump = 0,
        kindUnknown = 1,
        kindDeviceInquiryReply = 3,
        kindCurrentProgramDumpRequest = 4,
        kindCurrentProgramDump = 5,
        kindProgramDumpRequest = 6,
        kindProgramDump = 7,
        kindGlobalDataDumpRequest = 8,
        kindGlobalDataDump = 9,
        kindScaleTuningDumpRequest = 10,
        kindScaleTuningDump = 11,
        kindOctaveTuningDumpRequest = 12,
        kindOctaveTuningDump = 13,
        kindDataFormatError = 15,
        kindDataLoadCompleted = 16,
        kindDataLoadError = 17
    };

    // Why a message was not recognised, for a reader that tells the user what it skipped.
    enum class Unrecognised
    {
        notAnalyzed, // nothing came, or a message too short to name a sender
        otherMaker,
        universal,   // a universal message other than the inquiry reply
        shortHeader, // the maker's, but shorter than a header and a function
        otherDevice, // another device of the maker, or no channel nibble
        unknownFunction,
        indexOutOfRange // a tuning request for no user tuning
    };

    AnalyzedInformation() = default;
    AnalyzedInformation(int kind, int value, std::vector<uint8_t> data = {});
    explicit AnalyzedInformation(Unrecognised reason);
    virtual ~AnalyzedInformation() = default;

    int kind = kindUnknown;
    int value = 0; // tuning index, program number, or 0
    std::vector<uint8_t> data;
    Unrecognised unrecognised = Unrecognised::notAnalyzed; // only for kindUnknown
};

} // namespace midi
