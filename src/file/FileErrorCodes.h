#pragma once

#include "base/WriteErrorCode.h"

#include <juce_core/juce_core.h>

namespace file
{

// Results of the file readers; the message of each comes from the string table under the code's key.
enum ReadErrorCode
{
    ReadErrorNoError = 0,
    ReadErrorOpenFile,
    ReadErrorInvalidType,
    ReadErrorInvalidType1,
    ReadErrorInvalidType2,
    ReadErrorInvalidType3,
    ReadErrorInvalidType4,
    ReadErrorInvalidType5,
    ReadErrorInvalidType6,
    ReadErrorInvalidType7,
    ReadErrorInvalidType8,
    ReadErrorReadData,
    ReadErrorInvalidProgramNumber,
    ReadErrorDifferentTargetDevice,
    ReadErrorFailedToUncompressZipFile,
    ReadErrorFailedToParseXmlDocument,
    ReadErrorInvalidXmlDocument,
    ReadErrorFavoriteDataMissing,
    ReadErrorProgramDataMissing,
    ReadErrorScaleTuningDataMissing,
    ReadErrorOctaveTuningDataMissing,
    ReadErrorScalaDataMissing,
    ReadErrorPresetInformationMissing,
    ReadErrorFailedToReadFavoriteData,
    ReadErrorFailedToReadProgramBinary,
    ReadErrorFailedToReadScaleTuningBinary,
    ReadErrorFailedToReadOctaveTuningBinary,
    ReadErrorFailedToReadProgramInformation,
    ReadErrorFailedToReadScaleTuningInformation,
    ReadErrorFailedToReadOctaveTuningInformation,
    ReadErrorFailedToReadPresetInformation,
    ReadErrorFailedToImportPresetData,
    ReadErrorFailedToImportScalaData,
    ReadErrorFailedToImportMapData,
    numReadErrorCodes
};

// The string table key of a code; empty for a number that is no code.
juce::String getReadErrorKey(int code);
juce::String getWriteErrorKey(int code);

// The message of a code in the current language; empty when the key has no text.
juce::String getReadErrorMessage(int code);
juce::String getWriteErrorMessage(int code);

} // namespace file
