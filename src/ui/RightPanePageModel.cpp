/*
 * Sets the page, then asks for an asynchronous notification of the observers.
 */
#include "ui/RightPanePageModel.h"

namespace ui
{

void RightPanePageModel::setPage(int newPage)
{
    page = newPage;
    triggerAsyncUpdate();
}

} // namespace ui
