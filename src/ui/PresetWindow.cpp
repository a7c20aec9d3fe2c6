#include "ui/PresetWindow.h"

#include "base/CQJEResource.h"
#include "base/PreferencesData.h"
#include "ui/BuiltInImages.h"
#include "ui/DefaultLookAndFeel.h"
#include "ui/PresetListComponent.h"
#include "ui/PresetWindowManager.h"

namespace x58147_ui
{

using x58147_preferences::PreferencesData;
namespace keys = x58147_preferences::keys;

PresetWindow::PresetWindow()
    : juce::DocumentWindow(CQJEResource::text("PresetWindowTitle"),
                           juce::Colour(DefaultLookAndFeel::isDarkScheme() ? 0xff111111 : 0xffffffff),
                           juce::DocumentWindow::closeButton)
{
    // The native title bar comes first, so the window fits its content exactly.
    setUsingNativeTitleBar(true);
    setContentOwned(new PresetListComponent(), true);
    restoreGeometry();
    setIcon(ui::BuiltInImages::get("ApplicationIcon"));
    setVisible(true);
    setResizable(true, false);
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
    const auto x = preferences->getInt(keys::presetWindowPositionX, -1);
    const auto y = preferences->getInt(keys::presetWindowPositionY, -1);
    const auto width = preferences->getInt(keys::presetWindowWidth, getWidth());
    const auto height = preferences->getInt(keys::presetWindowHeight, getHeight());
    if (x < 0 || y < 0)
    {
        centreWithSize(width, height);
        return;
    }
    setBounds(x, y, std::max(width, minimumSize), std::max(height, minimumSize));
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
