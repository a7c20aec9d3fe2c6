#include "ui/RightPanePageModel.h"

namespace x58147_ui
{

void RightPanePageModel::setPage(int newPage)
{
    page = newPage;
    triggerAsyncUpdate();
}

} // namespace x58147_ui
