#pragma once

namespace base
{

// Results of the file writers and of replacing a file; the message of each comes
// from the string table under the code's key (file/FileErrorCodes.h).
enum WriteErrorCode
{
    WriteErrorNoError = 0,
    WriteErrorDeleteFile,
    WriteErrorOpenFile,
    WriteErrorWriteData,
    numWriteErrorCodes
};

} // namespace base
