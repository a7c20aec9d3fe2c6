#include "editing/LibraryEditAction.h"

#include "data/DataCenter.h"
#include "editing/DataEditStatus.h"

namespace x58147_action
{

x58147_data::LibraryData& LibraryEditAction::library()
{
    return x58147_data::DataCenter::getInstance()->getLibraryData();
}

bool LibraryEditAction::perform()
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto* status = application::DataEditStatus::getInstance();
    positionBefore = status->getHistoryPosition();
    apply();
    status->moveHistoryTo(ownPosition);
    return true;
}

bool LibraryEditAction::undo()
{
    JUCE_ASSERT_MESSAGE_THREAD
    restore();
    application::DataEditStatus::getInstance()->moveHistoryTo(positionBefore);
    return true;
}

} // namespace x58147_action
