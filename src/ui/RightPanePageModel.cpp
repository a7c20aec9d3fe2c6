#include "ui/RightPanePageModel.h"

namespace x58147_ui
{

RightPanePageModel::~RightPanePageModel()
{
    cancelPendingUpdate();
}

void RightPanePageModel::setPage(int newPage)
{
    page = newPage;
    triggerAsyncUpdate();
}

void RightPanePageModel::handleAsyncUpdate()
{
    callListeners([](RightPanePageModelObserver& observer) { observer.rightPanePageChanged(); });
}

} // namespace x58147_ui
