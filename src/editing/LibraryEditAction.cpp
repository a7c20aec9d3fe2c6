/*
 * perform records the history position before applying the change and then moves to its own
 * position. undo restores the record and moves back. A redo goes through perform again and records
 * the position anew.
 */
#include "editing/LibraryEditAction.h"

#include "data/DataCenter.h"
#include "editing/DataEditStatus.h"

namespace editing
{

data::LibraryData& LibraryEditAction::library()
{
    return data::DataCenter::getInstance()->getLibraryData();
}

bool LibraryEditAction::perform()
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto* status = editing::DataEditStatus::getInstance();
    positionBefore = status->getHistoryPosition();
    apply();
    status->moveHistoryTo(ownPosition);
    return true;
}

bool LibraryEditAction::undo()
{
    JUCE_ASSERT_MESSAGE_THREAD
    restore();
    DataEditStatus::getInstance()->moveHistoryTo(positionBefore);
    return true;
}

} // namespace editing
