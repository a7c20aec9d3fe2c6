/*
 * Prints the tool's error lines on the given stream and returns the matching exit status, so a
 * caller can write `return failure(err, ...)` in one step. Read and write errors put the printable
 * path first, then the code and the file layer's message for it.
 */
#include "cli/CliStatus.h"

#include "cli/CliText.h"
#include "file/FileErrorCodes.h"

#include <ostream>

namespace cli
{

int usageLine(std::ostream& err, const juce::String& line)
{
    err << "usage: selvarine-cli " << line << "\n";
    return status::usage;
}

int usageProblem(std::ostream& err, const juce::String& problem)
{
    err << "selvarine-cli: " << problem << "\n";
    return status::usage;
}

int failure(std::ostream& err, const juce::String& message)
{
    err << "selvarine-cli: " << message << "\n";
    return status::failure;
}

int readError(std::ostream& err, const juce::File& file, int code)
{
    return failure(err, CliText::printable(file.getFullPathName()) + ": read error " + juce::String(code) +
                            ": " + file::getReadErrorMessage(code));
}

int writeError(std::ostream& err, const juce::File& file, int code)
{
    return failure(err, CliText::printable(file.getFullPathName()) + ": write error " + juce::String(code) +
                            ": " + file::getWriteErrorMessage(code));
}

int finishWrite(std::ostream& err, const juce::File& file, int code)
{
    // A successful write prints nothing, so a command can return this value directly as its exit
    // status.
    return code == base::WriteErrorNoError ? status::success : writeError(err, file, code);
}

int midiError(std::ostream& err, int code, const juce::String& message, const juce::String& detail)
{
    err << "midi error " << code << ": " << message << "\n";
    if (detail.isNotEmpty())
        err << detail << "\n";
    return status::failure;
}

} // namespace cli
