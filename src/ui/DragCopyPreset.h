#pragma once

#include <map>
#include <vector>

namespace ui
{

// Where dropped preset programs go: consecutive rows from the row under the
// mouse; codes that would land beyond the last row are left out.
class DragCopyPreset
{
public:
    DragCopyPreset(int row, const std::vector<int>& codes, int numRows = 200);

    const std::map<int, int>& getTargetToCode() const { return targetToCode; }
    std::vector<int> getTargetRows() const;

private:
    std::map<int, int> targetToCode;
};

} // namespace ui
