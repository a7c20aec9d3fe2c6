#pragma once

#include <juce_core/juce_core.h>
#include <vector>

namespace base
{

// Numbers in increasing order written as runs: {1, 2, 3, 8, 10, 11} as "1-3, 8, 10-11".
class NumberRanges
{
public:
    static juce::String text(const std::vector<int>& increasing);
};

} // namespace base
