#pragma once

#include "editing/DataEditStatus.h"
#include "editing/LastSavedFileStatus.h"
#include "ui/DefaultLookAndFeel.h"
#include "ui/RememberedBounds.h"
#include "ui/WindowSizeLimits.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

class MainComponent;

// The one main window. It restores its geometry from the preferences when it
// is built and stores the bounds it last had when it is destroyed.
class MainAppWindow : public juce::DocumentWindow,
                      public editing::DataEditStatusListener,
                      public editing::LastSavedFileStatusListener,
                      private juce::AsyncUpdater
{
public:
    // Built complete but not yet on the desktop.
    MainAppWindow();
    ~MainAppWindow() override;

    // Puts the finished window on the desktop and shows it, once.
    void showOnDesktop();

    static constexpr int windowWidth = 840;
    static constexpr int minimumHeight = 620;
    static constexpr int maximumHeight = 1400;

    // Application name, " - ", the file name of the library (or the untitled
    // name), and the modified mark when there are unsaved changes.
    static juce::String buildTitle(const juce::String& libraryPath, bool modified);

    void updateTitle();
    MainComponent* getMainComponent() const;

    void closeButtonPressed() override;
    void resized() override;
    void moved() override;

    void dataEditStatusChanged(bool) override { updateTitle(); }
    void lastSavedFileChanged(const juce::String&) override { updateTitle(); }

private:
    void restoreGeometry();
    // Keeps the limits the window manager is told right as the interface size and the frame change.
    void followSizeLimits();
    void handleAsyncUpdate() override;

    DefaultLookAndFeel lookAndFeel;
    WindowSizeLimits sizeLimits;
    RememberedBounds placement;
};

} // namespace ui
