/*
 * Shows the content in a modal dialog only while it holds the shared modal-dialog flag; if another
 * dialog already holds it, returns nothing and shows nothing.
 */
#include "ui/dialogs/ModalDialogLauncher.h"

#include "ui/ModalDialogState.h"

namespace ui
{

std::optional<int> ModalDialogLauncher::show(const juce::String& title, juce::Component& content)
{
    const ModalDialogState::ScopedGuard guard;
    if (!guard.ownsFlag())
        return std::nullopt;
    return juce::DialogWindow::showModalDialog(title, &content, nullptr, juce::Colours::white, true, false,
                                               false);
}

} // namespace ui
