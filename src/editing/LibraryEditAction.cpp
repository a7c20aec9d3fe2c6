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
    wasEdited = status->isEdited();
    apply();
    status->setEdited(true);
    return true;
}

bool LibraryEditAction::undo()
{
    JUCE_ASSERT_MESSAGE_THREAD
    restore();
    if (!wasEdited)
        application::DataEditStatus::getInstance()->setEdited(false);
    return true;
}

} // namespace x58147_action
