#include "ui/PresetWindow.h"

#include "base/PreferencesData.h"
#include "base/StringTable.h"
#include "ui/BuiltInImages.h"
#include "ui/DefaultLookAndFeel.h"
#include "ui/PresetListComponent.h"
#include "ui/PresetWindowManager.h"

namespace ui
{

namespace keys = base::keys;

namespace
{
constexpr WindowPlacement::BoundsKeys boundsKeys{keys::presetWindowPositionX, keys::presetWindowPositionY,
                                                 keys::presetWindowWidth, keys::presetWindowHeight};
} // namespace

PresetWindow::PresetWindow()
    : juce::DocumentWindow(base::StringTable::text("PresetWindowTitle"),
                           DefaultLookAndFeel::windowBackground(), juce::DocumentWindow::closeButton, false),
      placement(*this, boundsKeys)
{
    // On the desktop only when complete, as the main window (see there).
    // The native title bar comes first, so the window fits its content exactly.
    setUsingNativeTitleBar(true);
    setContentOwned(new PresetListComponent(), true);
    WindowPlacement::restore(*this, boundsKeys, {minimumSize, minimumSize});
    setIcon(BuiltInImages::get("ApplicationIcon"));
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

} // namespace ui
