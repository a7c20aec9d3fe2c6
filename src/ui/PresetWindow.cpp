#include "ui/PresetWindow.h"

#include "base/CQJEResource.h"
#include "base/PreferencesData.h"
#include "ui/BuiltInImages.h"
#include "ui/DefaultLookAndFeel.h"
#include "ui/PresetListComponent.h"
#include "ui/PresetWindowManager.h"
#include "ui/WindowPlacement.h"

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
                           juce::DocumentWindow::closeButton, false)
{
    // On the desktop only when complete, as the main window (see there).
    // The native title bar comes first, so the window fits its content exactly.
    setUsingNativeTitleBar(true);
    setContentOwned(new PresetListComponent(), true);
    restoreGeometry();
    setIcon(ui::BuiltInImages::get("ApplicationIcon"));
    setResizable(true, false);
    TopLevelWindow::addToDesktop();
    setVisible(true);
}

PresetWindow::~PresetWindow()
{
    ui::WindowPlacement::store(boundsKeys, rememberedBounds);
    clearContentComponent();
}

PresetListComponent* PresetWindow::getPresetList() const
{
    return dynamic_cast<PresetListComponent*>(getContentComponent());
}

void PresetWindow::restoreGeometry()
{
    ui::WindowPlacement::restore(*this, boundsKeys, {minimumSize, minimumSize});
    rememberedBounds = getBounds();
}

void PresetWindow::resized()
{
    juce::DocumentWindow::resized();
    rememberedBounds = getBounds();
}

void PresetWindow::moved()
{
    juce::DocumentWindow::moved();
    rememberedBounds = getBounds();
}

void PresetWindow::closeButtonPressed()
{
    PresetWindowManager::getInstance()->closePresetWindow();
}

} // namespace x58147_ui
