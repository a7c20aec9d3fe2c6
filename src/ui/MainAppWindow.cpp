#include "ui/MainAppWindow.h"

#include "base/PreferencesData.h"
#include "base/StringTable.h"
#include "ui/ApplicationCommandsHook.h"
#include "ui/BuiltInImages.h"
#include "ui/MainComponent.h"
#include "ui/TooltipWindowManager.h"
#include "ui/WindowPlacement.h"

namespace ui
{

using base::PreferencesData;
namespace keys = base::keys;

namespace
{
constexpr WindowPlacement::BoundsKeys boundsKeys{keys::mainWindowPositionX, keys::mainWindowPositionY,
                                                 keys::mainWindowWidth, keys::mainWindowHeight};
} // namespace

MainAppWindow::MainAppWindow()
    : juce::DocumentWindow(base::StringTable::text("CommonApplicationName"),
                           juce::Colour(DefaultLookAndFeel::isDarkScheme() ? 0xff111111 : 0xffd3d3d3),
                           juce::DocumentWindow::allButtons, false),
      placement(*this, boundsKeys)
{
    // The window reaches the desktop only when it is complete (showOnDesktop):
    // each change of the title bar, resizability or look and feel of a window on
    // the desktop makes a new native window, which would show for a moment
    // before the real one.
    setLookAndFeel(&lookAndFeel);
    // The native title bar comes first, so the window fits its content exactly.
    setUsingNativeTitleBar(true);
    // The menu bar comes before the content, so the window grows to fit both.
    if (auto* commands = ui::ApplicationCommandsHook::getInstalled())
    {
        setMenuBar(&commands->getMenuBarModel());
        addKeyListener(commands->getCommandManager().getKeyMappings());
    }
    setContentOwned(new MainComponent(), true);
    restoreGeometry();
    updateTitle();
    setResizable(true, false);
    setIcon(BuiltInImages::get("ApplicationIcon"));
    TooltipWindowManager::getInstance()->createTooltipWindow();
    editing::DataEditStatus::getInstance()->addListener(this);
    editing::LastSavedFileStatus::getInstance()->addListener(this);
}

void MainAppWindow::showOnDesktop()
{
    TopLevelWindow::addToDesktop();
    setVisible(true);
}

MainAppWindow::~MainAppWindow()
{
    if (auto* status = editing::LastSavedFileStatus::getInstanceWithoutCreating())
        status->removeListener(this);
    if (auto* status = editing::DataEditStatus::getInstanceWithoutCreating())
        status->removeListener(this);
    if (auto* tooltips = TooltipWindowManager::getInstanceWithoutCreating())
        tooltips->deleteTooltipWindow();
    setMenuBar(nullptr);
    if (auto* commands = ui::ApplicationCommandsHook::getInstalled())
        removeKeyListener(commands->getCommandManager().getKeyMappings());
    clearContentComponent();
    setConstrainer(nullptr);
    setLookAndFeel(nullptr);
}

MainComponent* MainAppWindow::getMainComponent() const
{
    return dynamic_cast<MainComponent*>(getContentComponent());
}

void MainAppWindow::restoreGeometry()
{
    const auto* preferences = PreferencesData::getInstance();
    const auto position =
        ui::WindowPlacement::storedPosition(keys::mainWindowPositionX, keys::mainWindowPositionY);
    const auto height = preferences->getInt(keys::mainWindowHeight, getHeight());
    if (position.has_value())
    {
        sizeLimits.setLimits({windowWidth, minimumHeight}, {windowWidth, maximumHeight});
        setConstrainer(&sizeLimits);
        setBounds(WindowPlacement::fitOnDesktop(
            {position->x, position->y, windowWidth, juce::jlimit(minimumHeight, maximumHeight, height)},
            false));
    }
    else
    {
        centreWithSize(getWidth(), juce::jlimit(1, maximumHeight, height));
    }
}

juce::String MainAppWindow::buildTitle(const juce::String& libraryPath, bool modified)
{
    const auto* strings = base::StringTable::getInstance();
    const auto filePart = libraryPath.isEmpty() ? strings->getLocalizedText("CommonUntitledFileName")
                                                : libraryPath.fromLastOccurrenceOf("/", false, false);
    auto title = strings->getLocalizedText("CommonApplicationName") + " - " + filePart;
    if (modified)
        title += strings->getLocalizedText("CommonWindowTitleModified");
    return title;
}

void MainAppWindow::updateTitle()
{
    setName(buildTitle(editing::LastSavedFileStatus::getInstance()->getPath(),
                       editing::DataEditStatus::getInstance()->isEdited()));
}

void MainAppWindow::resized()
{
    juce::DocumentWindow::resized();
    followSizeLimits();
}

void MainAppWindow::moved()
{
    juce::DocumentWindow::moved();
    followSizeLimits();
}

void MainAppWindow::followSizeLimits()
{
    if (getConstrainer() == &sizeLimits && sizeLimits.follow(*this) && isOnDesktop())
        triggerAsyncUpdate();
}

void MainAppWindow::handleAsyncUpdate()
{
    // The window asks for its size once more, which has the window manager hear the new
    // limits; it may have held the window to the old ones meanwhile.
    setBounds(getBounds().withSize(windowWidth, juce::jlimit(minimumHeight, maximumHeight, getHeight())));
}

void MainAppWindow::closeButtonPressed()
{
    if (auto* app = juce::JUCEApplication::getInstance())
        app->systemRequestedQuit();
}

} // namespace ui
