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

using x58147_preferences::PreferencesData;
namespace keys = x58147_preferences::keys;

PresetWindow::PresetWindow()
    : juce::DocumentWindow(CQJEResource::text("PresetWindowTitle"),
                           juce::Colour(DefaultLookAndFeel::isDarkScheme() ? 0xff111111 : 0xffffffff),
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
    if (auto* preferences = PreferencesData::getInstanceWithoutCreating())
    {
        preferences->setInt(keys::presetWindowPositionX, rememberedBounds.getX());
        preferences->setInt(keys::presetWindowPositionY, rememberedBounds.getY());
        preferences->setInt(keys::presetWindowWidth, rememberedBounds.getWidth());
        preferences->setInt(keys::presetWindowHeight, rememberedBounds.getHeight());
    }
    clearContentComponent();
}

PresetListComponent* PresetWindow::getPresetList() const
{
    return dynamic_cast<PresetListComponent*>(getContentComponent());
}

void PresetWindow::restoreGeometry()
{
    const auto* preferences = PreferencesData::getInstance();
    const auto position =
        ui::WindowPlacement::storedPosition(keys::presetWindowPositionX, keys::presetWindowPositionY);
    const auto width = std::max(minimumSize, preferences->getInt(keys::presetWindowWidth, getWidth()));
    const auto height = std::max(minimumSize, preferences->getInt(keys::presetWindowHeight, getHeight()));
    if (!position.has_value())
    {
        centreWithSize(width, height);
        setBounds(ui::WindowPlacement::fitOnDesktop(getBounds(), true));
        return;
    }
    setBounds(ui::WindowPlacement::fitOnDesktop({position->x, position->y, width, height}, true));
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
