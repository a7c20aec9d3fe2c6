/*
 * Builds the new row order for a drag. Rows that are not dragged keep their relative order, and
 * the dragged rows go in as one ascending run at the point where the insertion line falls among
 * the remaining rows.
 */
#include "editing/DragInsertOrder.h"

#include <algorithm>

namespace editing
{

DragInsertOrder::DragInsertOrder(int insertionIndex, const std::vector<int>& draggedRows, int numRows)
{
    std::vector<int> remaining;
    std::vector<int> dragged;
    // Every dragged row is compared with the line as drawn, not with the index lowered so far.
    int split = insertionIndex;
    for (int row = 0; row < numRows; ++row)
    {
        if (std::find(draggedRows.begin(), draggedRows.end(), row) == draggedRows.end())
            remaining.push_back(row);
        else
        {
            dragged.push_back(row);
            if (row < insertionIndex)
                --split;
        }
    }
    // Example: with 5 rows, dragged rows {1,3} and insertion index 4, both dragged rows lie above
    // the line, so split is 2. The order is {0,2,1,3,4} and newRows is {2,3}.
    split = std::clamp(split, 0, static_cast<int>(remaining.size()));
    order.assign(remaining.begin(), remaining.begin() + split);
    for (size_t i = 0; i < dragged.size(); ++i)
        newRows.push_back(split + static_cast<int>(i));
    order.insert(order.end(), dragged.begin(), dragged.end());
    order.insert(order.end(), remaining.begin() + split, remaining.end());
}

} // namespace editing
