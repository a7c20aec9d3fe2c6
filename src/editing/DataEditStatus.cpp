#include "editing/DataEditStatus.h"

namespace application
{

void DataEditStatus::setEdited(bool newEdited)
{
    if (edited == newEdited)
        return;
    edited = newEdited;
    triggerAsyncUpdate();
}

} // namespace application
