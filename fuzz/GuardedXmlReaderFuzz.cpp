#include "base/XmlText.h"

#include <cstdlib>

namespace
{
// Depth and element count of what the parser built.
void measure(const juce::XmlElement& element, int depth, int& deepest, int& nodes)
{
    deepest = std::max(deepest, depth);
    ++nodes;
    for (const auto* child : element.getChildIterator())
        measure(*child, depth + 1, deepest, nodes);
}
} // namespace

// The guard in front of the framework's parser: whatever it lets through, the
// parser's tree stays within the limits the guard promises.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto root = base::XmlText::parse(data, size);
    if (root == nullptr)
        return 0;
    int deepest = 0;
    int nodes = 0;
    measure(*root, 1, deepest, nodes);
    if (deepest > base::XmlText::maximumDepth || nodes > base::XmlText::maximumNodes)
        std::abort();
    return 0;
}
