#include "ui/dialogs/FileChooserWindow.h"

namespace ui
{

namespace
{

// The window the chooser is centred over: the modal dialog in front, else the
// window that has the focus.
juce::Component* frontWindow()
{
    if (auto* modal = juce::Component::getCurrentlyModalComponent())
        return modal->getTopLevelComponent();
    if (auto* focused = juce::Component::getCurrentlyFocusedComponent())
        return focused->getTopLevelComponent();
    return juce::TopLevelWindow::getActiveTopLevelWindow();
}

} // namespace

juce::TextEditor* FileChooserWindow::findNameBox(juce::FileBrowserComponent& browser)
{
    // The browser's only text editor of its own is the name box.
    for (auto* child : browser.getChildren())
        if (auto* editor = dynamic_cast<juce::TextEditor*>(child))
            return editor;
    return nullptr;
}

std::optional<juce::File> FileChooserWindow::run(const juce::String& title, const juce::String& patterns,
                                                 bool save, const juce::File& start)
{
    const auto flags = juce::FileBrowserComponent::canSelectFiles |
                       (save ? juce::FileBrowserComponent::saveMode |
                                   juce::FileBrowserComponent::doNotClearFileNameOnRootChange
                             : juce::FileBrowserComponent::openMode);
    juce::WildcardFileFilter filter(patterns, "*", {});
    juce::FileBrowserComponent browser(flags, start, &filter, nullptr);
    // Without a parent the box is a window of its own, not a child drawn inside the main window.
    juce::FileChooserDialogBox box(title, {}, browser, false,
                                   browser.findColour(juce::AlertWindow::backgroundColourId), nullptr);

    constexpr int width = 600;
    constexpr int height = 500;
    if (auto* over = frontWindow())
        box.centreAroundComponent(over, width, height);
    else
        box.centreWithSize(width, height);
    box.setVisible(true);
    // Entering the modal state focuses the box's first control; the name box takes it over.
    box.enterModalState(true);
    if (auto* nameBox = findNameBox(browser))
        nameBox->grabKeyboardFocus();

    const auto ok = box.runModalLoop() != 0;
    box.setVisible(false);
    if (!ok || browser.getNumSelectedFiles() == 0 || browser.getSelectedFile(0) == juce::File())
        return std::nullopt;
    return browser.getSelectedFile(0);
}

} // namespace ui
