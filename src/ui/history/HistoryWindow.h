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

    static constexpr int minimumWidth = 480;
    static constexpr int minimumHeight = 300;

private:
    // Where the window was when it was last closed, or centred at its content's size.
    void restoreGeometry();
    void resized() override;
    void moved() override;

    juce::Rectangle<int> rememberedBounds;
};

} // namespace ui
