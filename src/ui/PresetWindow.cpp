#include "ui/PresetWindow.h"

#include "base/CQJEResource.h"
#include "base/PreferencesData.h"
#include "ui/BuiltInImages.h"
#include "ui/DefaultLookAndFeel.h"
#include "ui/PresetListComponent.h"
#include "ui/PresetWindowManager.h"

namespace x58147_ui
{

namespace keys = x58147_preferences::keys;

namespace
{
constexpr ui::WindowPlacement::BoundsKeys boundsKeys{keys::presetWindowPositionX, keys::presetWindowPositionY,
                                                     keys::presetWindowWidth, keys::presetWindowHeight};
} // namespace

PresetWindow::PresetWindow()
    : juce::DocumentWindow(CQJEResource::text("PresetWindowTitle"), DefaultLookAndFeel::windowBackground(),
                           juce::DocumentWindow::closeButton, false),
      placement(*this, boundsKeys)
{
    // On the desktop only when complete, as the main window (see there).
    // The native title bar comes first, so the window fits its content exactly.
    setUsingNativeTitleBar(true);
    setContentOwned(new PresetListComponent(), true);
    ui::WindowPlacement::restore(*this, boundsKeys, {minimumSize, minimumSize});
    setIcon(ui::BuiltInImages::get("ApplicationIcon"));
    setResizable(true, false);
    TopLevelWindow::addToDesktop();
    setVisible(true);
}

PresetWindow::~PresetWindow()
{
    clearContentComponent();
}

PresetListComponent* PresetWindow::getPresetList() const
{
    return dynamic_cast<PresetListComponent*>(getContentComponent());
}

void PresetWindow::closeButtonPressed()
{
    PresetWindowManager::getInstance()->closePresetWindow();
}

} // namespace x58147_ui
