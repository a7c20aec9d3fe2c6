/*
 * Maps consecutive target rows to source programs, with the block shifted up so it fits inside
 * numRows; getTargetRows lists the rows in ascending order.
 */
#include "ui/DragCopyTarget.h"

#include <algorithm>

namespace ui
{

DragCopyTarget::DragCopyTarget(int row, const std::vector<int>& sources, int numRows)
{
    const auto count = static_cast<int>(sources.size());
    // The start is clamped to 0..numRows-count. Row 199 with three sources and 200 rows starts at
    // 197. With more sources than rows, the start is 0 and the loop drops the excess.
    const auto start = std::max(0, std::min(row, numRows - count));
    for (int i = 0; i < count && start + i < numRows; ++i)
        targetToSource[start + i] = sources[static_cast<size_t>(i)];
}

std::vector<int> DragCopyTarget::getTargetRows() const
{
    std::vector<int> rows;
    for (const auto& [target, source] : targetToSource)
        rows.push_back(target);
    return rows;
}

} // namespace ui
