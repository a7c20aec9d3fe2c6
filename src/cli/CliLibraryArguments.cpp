#include "cli/CliLibraryArguments.h"

#include "cli/CliHistory.h"
#include "cli/CommandLineTool.h"
#include "file/FileErrorCodes.h"
#include "file/LibraryFileReader.h"
#include "file/LibraryFileWriter.h"

#include <algorithm>

namespace cli
{

std::optional<std::vector<int>> parseProgramList(const juce::String& list, std::ostream& err)
{
    std::vector<int> numbers;
    const auto isNumber = [](const juce::String& s)
    { return s.isNotEmpty() && s.containsOnly("0123456789"); };
    for (const auto& item : juce::StringArray::fromTokens(list, ",", ""))
    {
        const auto trimmed = item.trim();
        const auto first = trimmed.upToFirstOccurrenceOf("-", false, false);
        const auto last = trimmed.contains("-") ? trimmed.fromFirstOccurrenceOf("-", false, false) : first;
        if (!isNumber(first) || !isNumber(last) || first.length() > 3 || last.length() > 3)
        {
            usageProblem(err, "bad program list '" + list + "' (use numbers 1-200 like 1,5,10-12)");
            return std::nullopt;
        }
        const auto from = first.getIntValue();
        const auto to = last.getIntValue();
        if (from < 1 || to > 200 || from > to)
        {
            usageProblem(err, "bad program range '" + trimmed + "' (programs are 1-200)");
            return std::nullopt;
        }
        for (auto n = from - 1; n < to; ++n)
            if (std::find(numbers.begin(), numbers.end(), n) == numbers.end())
                numbers.push_back(n);
    }
    if (numbers.empty())
    {
        usageProblem(err, "the program list is empty");
        return std::nullopt;
    }
    return numbers;
}

bool readLibraryFile(const juce::File& file, data::LibraryData& library, std::ostream& err)
{
    if (!inputFileExists(file, err))
        return false;
    const auto code = file::LibraryFileReader(&library).read(file);
    if (code == 0)
    {
        CliHistory::recordLibrary(file::EntryKind::open, file, library, err);
        return true;
    }
    readError(err, code);
    return false;
}

int writeLibraryFile(const juce::File& file, const data::LibraryData& library, std::ostream& err)
{
    const auto code = file::LibraryFileWriter(&library).write(file);
    if (code == base::WriteErrorNoError)
        CliHistory::recordLibrary(file::EntryKind::save, file, library, err);
    return finishWrite(err, code);
}

} // namespace cli
