#pragma once

#include "ui/RememberedBounds.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

class HistoryComponent;

// The "Sound History" window beside the main window. It opens where and as large as
// it was last closed, or centred at its content's size.
class HistoryWindow : public juce::DocumentWindow
{
public:
    explicit HistoryWindow(const juce::File& databaseFile);
    ~HistoryWindow() override;

    HistoryComponent* getHistoryComponent() const;

    // Asks the manager to delete the window on the next turn of the message loop.
    void closeButtonPressed() override;

    static constexpr int minimumWidth = 480;
    static constexpr int minimumHeight = 300;

private:
    RememberedBounds placement;
};

} // namespace ui
