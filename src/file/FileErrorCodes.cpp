/*
 * Maps read and write error codes to string table keys and to messages. Each code indexes a key
 * table laid out in enum order. A number outside the table gives an empty key, and an empty key
 * gives an empty message without any string table lookup. Each message function is its key
 * function followed by StringTable::text.
 */
#include "file/FileErrorCodes.h"

#include "base/StringTable.h"

namespace file
{

namespace
{
// One key per read code, in enum order, so readErrorKeys[code] is that code's key. A new code
// needs its key added here at the same place, or every later code would get its neighbour's key.
const char* const readErrorKeys[numReadErrorCodes] = {"ReadErrorNoError",
                                                      "ReadErrorOpenFile",
                                                      "ReadErrorInvalidType",
                                                      "ReadErrorInvalidType1",
                                                      "ReadErrorInvalidType2",
                                                      "ReadErrorInvalidType3",
                                                      "ReadErrorInvalidType4",
                                                      "ReadErrorInvalidType5",
                                                      "ReadErrorInvalidType6",
                                                      "ReadErrorInvalidType7",
                                                      "ReadErrorInvalidType8",
                                                      "ReadErrorReadData",
                                                      "ReadErrorInvalidProgramNumber",
                                                      "ReadErrorDifferentTargetDevice",
                                                      "ReadErrorFailedToUncompressZipFile",
                                                      "ReadErrorFailedToParseXmlDocument",
                                                      "ReadErrorInvalidXmlDocument",
                                                      "ReadErrorFavoriteDataMissing",
                                                      "ReadErrorProgramDataMissing",
                                                      "ReadErrorTuneScaleDataMissing",
                                                      "ReadErrorTuneOctDataMissing",
                                                      "ReadErrorScalaDataMissing",
                                                      "ReadErrorPresetInformationMissing",
                                                      "ReadErrorFailedToReadFavoriteData",
                                                      "ReadErrorFailedToReadProgramBinary",
                                                      "ReadErrorFailedToReadTuneScaleBinary",
                                                      "ReadErrorFailedToReadTuneOctBinary",
                                                      "ReadErrorFailedToReadProgramInformation",
                                                      "ReadErrorFailedToReadTuneScaleInformation",
                                                      "ReadErrorFailedToReadTuneOctInformation",
                                                      "ReadErrorFailedToReadPresetInformation",
                                                      "ReadErrorFailedToImportPresetData",
                                                      "ReadErrorFailedToImportScalaData",
                                                      "ReadErrorFailedToImportMapData"};

// Keys for base's write error codes, indexed the same way in the order of that enum.
const char* const writeErrorKeys[base::numWriteErrorCodes] = {"WriteErrorNoError", "WriteErrorDeleteFile",
                                                              "WriteErrorOpenFile", "WriteErrorWriteData"};

// An empty key stands for an invalid code, so it gives an empty message instead of looking up an
// empty key.
juce::String messageOf(const juce::String& key)
{
    return key.isEmpty() ? juce::String() : base::StringTable::text(key);
}
} // namespace

// isPositiveAndBelow admits only 0 to numReadErrorCodes - 1. For example, 1 gives
// "ReadErrorOpenFile", while -1 or numReadErrorCodes itself gives an empty string.
juce::String getReadErrorKey(int code)
{
    return juce::isPositiveAndBelow(code, static_cast<int>(numReadErrorCodes)) ? readErrorKeys[code] : "";
}

// Same bound check against base::numWriteErrorCodes. A code out of range gives an empty key rather
// than reading past the table.
juce::String getWriteErrorKey(int code)
{
    return juce::isPositiveAndBelow(code, static_cast<int>(base::numWriteErrorCodes)) ? writeErrorKeys[code]
                                                                                      : "";
}

// Key first, then text. An out-of-range code therefore gives an empty message without touching the
// string table.
juce::String getReadErrorMessage(int code)
{
    return messageOf(getReadErrorKey(code));
}

// Same as the read message, but with the write key table and its bound.
juce::String getWriteErrorMessage(int code)
{
    return messageOf(getWriteErrorKey(code));
}

} // namespace file
