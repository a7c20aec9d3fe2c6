/*
 * Creates the preset window on request and deletes it asynchronously, keeping the showPresetWindow
 * preference in step with each change.
 */
#include "ui/PresetWindowManager.h"

#include "base/PreferencesData.h"

namespace ui
{

PresetWindowManager::~PresetWindowManager()
{
    // Cancelling stops a pending close from running after the manager is gone.
    cancelPendingUpdate();
}

void PresetWindowManager::openPresetWindow()
{
    if (window != nullptr)
        return;
    window = std::make_unique<PresetWindow>();
    base::PreferencesData::getInstance()->setBool(base::keys::showPresetWindow, true);
}

void PresetWindowManager::handleAsyncUpdate()
{
    // This runs on a later message-loop turn, so the window is not deleted inside its own
    // closeButtonPressed.
    window.reset();
    base::PreferencesData::getInstance()->setBool(base::keys::showPresetWindow, false);
}

} // namespace ui
