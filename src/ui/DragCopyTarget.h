#pragma once

#include <map>
#include <vector>

namespace ui
{

// Where a Ctrl-drag copies the dragged programs: consecutive rows from the row
// under the mouse, moved up so that the whole block fits.
class DragCopyTarget
{
public:
    DragCopyTarget(int row, const std::vector<int>& sources, int numRows = 200);

    const std::map<int, int>& getTargetToSource() const { return targetToSource; }
    std::vector<int> getTargetRows() const;

private:
    std::map<int, int> targetToSource;
};

} // namespace ui
