#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

class HistoryComponent;

// The "Sound History" window beside the main window, centred when it opens.
class HistoryWindow : public juce::DocumentWindow
{
public:
    explicit HistoryWindow(const juce::File& databaseFile);
    ~HistoryWindow() override;

    HistoryComponent* getHistoryComponent() const;

    // Asks the manager to delete the window on the next turn of the message loop.
    void closeButtonPressed() override;
};

} // namespace ui
