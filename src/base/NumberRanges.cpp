/*
 * Writes numbers in increasing order as comma-separated runs.
 */
#include "base/NumberRanges.h"

namespace base
{

juce::String NumberRanges::text(const std::vector<int>& increasing)
{
    juce::StringArray runs;
    for (size_t start = 0; start < increasing.size();)
    {
        auto end = start;
        // end grows while the next number is one more than the last. For {1, 2, 3, 8}, start 0
        // stops at end 2 and gives "1-3", then start 3 gives "8"; an empty list gives an empty
        // string.
        while (end + 1 < increasing.size() && increasing[end + 1] == increasing[end] + 1)
            ++end;
        runs.add(end == start ? juce::String(increasing[start])
                              : juce::String(increasing[start]) + "-" + juce::String(increasing[end]));
        start = end + 1;
    }
    return runs.joinIntoString(", ");
}

} // namespace base
