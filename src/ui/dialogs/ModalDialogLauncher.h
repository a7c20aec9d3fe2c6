#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <optional>

namespace ui
{

// Shows a dialog content modally inside the modal-dialog guard: white window,
// the framework's own title bar, Escape acting as the close button (result 0).
class ModalDialogLauncher
{
public:
    // The dialog's result; nothing when another modal dialog is showing.
    static std::optional<int> show(const juce::String& title, juce::Component& content);
};

} // namespace ui
