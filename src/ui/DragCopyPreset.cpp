/*
 * Maps each target row to one dropped preset code, placed in turn from the given row;
 * getTargetRows lists the mapped rows in ascending order.
 */
#include "ui/DragCopyPreset.h"

#include <cstddef>

namespace ui
{

DragCopyPreset::DragCopyPreset(int row, const std::vector<int>& codes, int numRows)
{
    // A negative row maps nothing, and codes past the last row are dropped: row 198 with three
    // codes and 200 rows maps rows 198 and 199 only.
    for (size_t i = 0; i < codes.size() && row >= 0 && row + static_cast<int>(i) < numRows; ++i)
        targetToCode[row + static_cast<int>(i)] = codes[i];
}

std::vector<int> DragCopyPreset::getTargetRows() const
{
    std::vector<int> rows;
    for (const auto& [target, code] : targetToCode)
        rows.push_back(target);
    return rows;
}

} // namespace ui
