#include "data/SelectedProgramStatus.h"

namespace ui
{

SelectedProgramStatus::~SelectedProgramStatus()
{
    cancelPendingUpdate();
}

void SelectedProgramStatus::setSelectedPrograms(std::vector<int> programs)
{
    selected = std::move(programs);
    triggerAsyncUpdate();
}

int SelectedProgramStatus::getSelected(int i) const
{
    return i >= 0 && i < getNumSelected() ? selected[static_cast<size_t>(i)] : -1;
}

void SelectedProgramStatus::handleAsyncUpdate()
{
    callListeners([](SelectedProgramStatusObserver& observer) { observer.selectedProgramStatusChanged(); });
}

} // namespace ui
