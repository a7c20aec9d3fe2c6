/*
 * Turns command-line text into checked numbers and program lists, and reads and writes library
 * files for the commands. Number parsing rejects anything but plain digits and stops as soon as
 * the value passes its upper bound. The program list parser builds on it and yields zero-based
 * numbers, each at most once. Problems go to the error stream in the tool's usage wording, and a
 * successful read or write is also recorded in the history.
 */
#include "cli/CliLibraryArguments.h"

#include "cli/CliHistory.h"
#include "cli/CliText.h"
#include "cli/CommandLineTool.h"
#include "file/FileErrorCodes.h"
#include "file/LibraryFileReader.h"
#include "file/LibraryFileWriter.h"

#include <algorithm>
#include <cstdint>

namespace cli
{

std::optional<int> parseNumber(const juce::String& text, int low, int high)
{
    if (text.isEmpty() || !text.containsOnly("0123456789"))
        return std::nullopt;
    std::int64_t value = 0;
    // Every character is a digit, as checked above. Example with low 1 and high 200: "0042" gives
    // 0, 0, 4, then 42. "300" reaches 300 on its third digit and is refused.
    for (const auto digit : text)
    {
        value = value * 10 + (digit - '0');
        // Past the range no further digit can bring it back, and the value never overflows.
        if (value > high)
            return std::nullopt;
    }
    // Leading zeros are accepted, so "000" is 0 and is refused only when low is above zero.
    if (value < low)
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> parseNumberOption(const juce::String& option, const juce::String& text, int low, int high,
                                     std::ostream& err)
{
    const auto number = parseNumber(text, low, high);
    if (!number)
        usageProblem(err, option + " needs a number from " + juce::String(low) + " to " + juce::String(high) +
                              ", not '" + CliText::printable(text) + "'");
    return number;
}

std::optional<std::vector<int>> parseProgramList(const juce::String& list, std::ostream& err)
{
    std::vector<int> numbers;
    const auto isDigits = [](const juce::String& s)
    { return s.isNotEmpty() && s.containsOnly("0123456789"); };
    for (const auto& item : juce::StringArray::fromTokens(list, ",", ""))
    {
        const auto trimmed = item.trim();
        const auto first = trimmed.upToFirstOccurrenceOf("-", false, false);
        // Without a dash the item is one number, so "5" gives first and last "5". "10-12" splits
        // into "10" and "12". "1-2-3" leaves "2-3" as last and "3-" leaves it empty, and both are
        // refused below.
        const auto last = trimmed.contains("-") ? trimmed.fromFirstOccurrenceOf("-", false, false) : first;
        if (!isDigits(first) || !isDigits(last))
        {
            usageProblem(err, "bad program list '" + CliText::printable(list) +
                                  "' (use numbers 1-200 like 1,5,10-12)");
            return std::nullopt;
        }
        const auto from = parseNumber(first, 1, data::LibraryData::numPrograms);
        const auto to = parseNumber(last, 1, data::LibraryData::numPrograms);
        if (!from || !to || *from > *to)
        {
            usageProblem(err, "bad program range '" + CliText::printable(trimmed) + "' (programs are 1-200)");
            return std::nullopt;
        }
        // Numbers become zero-based and keep the order given. A repeat is skipped by a linear
        // search, so "5,1-3,2" gives 4, 0, 1, 2.
        for (auto n = *from - 1; n < *to; ++n)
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

bool readLibraryFile(const juce::File& file, data::LibraryData& library, CliHistory& history,
                     std::ostream& err)
{
    if (!inputFileExists(file, err))
        return false;
    const auto code = file::LibraryFileReader(&library).read(file);
    if (code == 0)
    {
        history.recordLibrary(file::EntryKind::open, file, library, err);
        return true;
    }
    readError(err, file, code);
    return false;
}

int writeLibraryFile(const juce::File& file, const data::LibraryData& library, CliHistory& history,
                     std::ostream& err)
{
    const auto code = file::LibraryFileWriter(&library).write(file);
    if (code == base::WriteErrorNoError)
        history.recordLibrary(file::EntryKind::save, file, library, err);
    return finishWrite(err, file, code);
}

} // namespace cli
