/*
 * Sets each flag from whether its marker file exists as a file in the application folder. This is
 * checked once, in the constructor.
 */
#include "application/DebugModeModel.h"

#include "base/ApplicationFolder.h"

namespace application
{

DebugModeModel::DebugModeModel()
{
    const auto folder = base::ApplicationFolder::get();
    developerMode = folder.getChildFile(base::ApplicationFolder::developerModeMarkerName).existsAsFile();
    debugMode = folder.getChildFile(base::ApplicationFolder::debugModeMarkerName).existsAsFile();
}

} // namespace application
