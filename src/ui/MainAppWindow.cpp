#include "ui/MainAppWindow.h"

#include "base/CQJEResource.h"
#include "base/PreferencesData.h"

namespace x58147_ui
{

using x58147_preferences::PreferencesData;
namespace keys = x58147_preferences::keys;

namespace
{
constexpr int contentWidth = 840;
constexpr int contentHeight = 520;
} // namespace

MainAppWindow::MainAppWindow()
    : juce::DocumentWindow(CQJEResource::getInstance()->getLocalizedText("CommonApplicationName"),
                           juce::Colour(0xffd3d3d3), juce::DocumentWindow::allButtons)
{
    // The native title bar comes first, so the window fits its content exactly.
    setUsingNativeTitleBar(true);
    auto* content = new juce::Component();
    content->setSize(contentWidth, contentHeight);
    setContentOwned(content, true);
    restoreGeometry();
    updateTitle();
    setVisible(true);
    setResizable(true, false);
}

MainAppWindow::~MainAppWindow()
{
    if (auto* preferences = PreferencesData::getInstanceWithoutCreating())
    {
        preferences->setInt(keys::mainWindowPositionX, rememberedBounds.getX());
        preferences->setInt(keys::mainWindowPositionY, rememberedBounds.getY());
        preferences->setInt(keys::mainWindowWidth, rememberedBounds.getWidth());
        preferences->setInt(keys::mainWindowHeight, rememberedBounds.getHeight());
    }
}

void MainAppWindow::restoreGeometry()
{
    const auto* preferences = PreferencesData::getInstance();
    const auto x = preferences->getInt(keys::mainWindowPositionX, -1);
    const auto y = preferences->getInt(keys::mainWindowPositionY, -1);
    const auto height = preferences->getInt(keys::mainWindowHeight, getHeight());
    if (x >= 0 && y >= 0)
    {
        setResizeLimits(windowWidth, minimumHeight, windowWidth, maximumHeight);
        setBounds(x, y, windowWidth, juce::jlimit(minimumHeight, maximumHeight, height));
    }
    else
    {
        centreWithSize(getWidth(), height);
    }
}

juce::String MainAppWindow::buildTitle(const juce::String& libraryPath, bool modified)
{
    const auto* strings = CQJEResource::getInstance();
    const auto filePart = libraryPath.isEmpty() ? strings->getLocalizedText("CommonUntitledFileName")
                                                : libraryPath.fromLastOccurrenceOf("/", false, false);
    auto title = strings->getLocalizedText("CommonApplicationName") + " - " + filePart;
    if (modified)
        title += strings->getLocalizedText("CommonWindowTitleModified");
    return title;
}

void MainAppWindow::updateTitle()
{
    setName(buildTitle({}, false));
}

void MainAppWindow::closeButtonPressed()
{
    juce::JUCEApplication::getInstance()->systemRequestedQuit();
}

void MainAppWindow::moved()
{
    juce::DocumentWindow::moved();
    rememberedBounds = getBounds();
}

void MainAppWindow::resized()
{
    juce::DocumentWindow::resized();
    rememberedBounds = getBounds();
}

} // namespace x58147_ui
