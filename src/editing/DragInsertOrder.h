#pragma once

#include <vector>

namespace editing
{

// The row order after moving the dragged rows to an insertion index of the list: the
// rule behind LibraryEdits::movePrograms, which keeps the favorites on their programs.
class DragInsertOrder
{
public:
    // `draggedRows` ascending, each in 0...numRows-1; `insertionIndex` in 0...numRows.
    DragInsertOrder(int insertionIndex, const std::vector<int>& draggedRows, int numRows = 200);

    // order[i] is the old row that moves to row i.
    const std::vector<int>& getOrder() const { return order; }
    // The rows the dragged rows end up in, ascending.
    const std::vector<int>& getNewRows() const { return newRows; }

private:
    std::vector<int> order;
    std::vector<int> newRows;
};

} // namespace editing
