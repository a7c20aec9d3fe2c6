#pragma once

#include "ui/RememberedBounds.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

class PresetListComponent;

// The "Preset Data" window beside the main window. It restores its geometry
// from the preferences when it is built and stores the bounds it last had when
// it is destroyed.
class PresetWindow : public juce::DocumentWindow
{
public:
    static constexpr int minimumSize = 100;

    PresetWindow();
    ~PresetWindow() override;

    PresetListComponent* getPresetList() const;

    // Asks the manager to delete the window on the next turn of the message loop.
    void closeButtonPressed() override;

private:
    RememberedBounds placement;
};

} // namespace ui
