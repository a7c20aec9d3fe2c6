#pragma once

#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// A plain window with only a close button; closing asks its owner to delete it.
class DebugWindow : public juce::DocumentWindow
{
public:
    explicit DebugWindow(std::function<void()> onClose);

    void closeButtonPressed() override { onClose(); }

private:
    std::function<void()> onClose;
};

} // namespace ui
