#include "ui/PresetWindowManager.h"

#include "base/PreferencesData.h"

namespace x58147_ui
{

PresetWindowManager::~PresetWindowManager()
{
    cancelPendingUpdate();
}

void PresetWindowManager::openPresetWindow()
{
    if (window != nullptr)
        return;
    window = std::make_unique<PresetWindow>();
    x58147_preferences::PreferencesData::getInstance()->setBool(x58147_preferences::keys::showPresetWindow,
                                                                true);
}

void PresetWindowManager::handleAsyncUpdate()
{
    window.reset();
    x58147_preferences::PreferencesData::getInstance()->setBool(x58147_preferences::keys::showPresetWindow,
                                                                false);
}

} // namespace x58147_ui
