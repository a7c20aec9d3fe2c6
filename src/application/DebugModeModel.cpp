#include "application/DebugModeModel.h"

#include "base/ApplicationFolder.h"

namespace x58147_application
{

DebugModeModel::DebugModeModel()
{
    const auto folder = ApplicationFolder::get();
    developerMode = folder.getChildFile(ApplicationFolder::developerModeMarkerName).existsAsFile();
    debugMode = folder.getChildFile(ApplicationFolder::debugModeMarkerName).existsAsFile();
}

} // namespace x58147_application
