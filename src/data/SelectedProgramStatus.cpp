/*
 * Stores the selected program numbers and queues an asynchronous update each time the selection is
 * replaced; reads outside the list give -1.
 */
#include "data/SelectedProgramStatus.h"

namespace data
{

void SelectedProgramStatus::setSelectedPrograms(std::vector<int> programs)
{
    selected = std::move(programs);
    triggerAsyncUpdate();
}

int SelectedProgramStatus::getSelected(int i) const
{
    return i >= 0 && i < getNumSelected() ? selected[static_cast<size_t>(i)] : -1;
}

} // namespace data
