#include "cli/CliStatus.h"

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

int readError(std::ostream& err, int code)
{
    err << "read error " << code << ": " << file::getReadErrorMessage(code) << "\n";
    return status::failure;
}

int writeError(std::ostream& err, int code)
{
    err << "write error " << code << ": " << file::getWriteErrorMessage(code) << "\n";
    return status::failure;
}

int finishWrite(std::ostream& err, int code)
{
    return code == base::WriteErrorNoError ? status::success : writeError(err, code);
}

int midiError(std::ostream& err, int code, const juce::String& message, const juce::String& detail)
{
    err << "midi error " << code << ": " << message << "\n";
    if (detail.isNotEmpty())
        err << detail << "\n";
    return status::failure;
}

} // namespace cli
