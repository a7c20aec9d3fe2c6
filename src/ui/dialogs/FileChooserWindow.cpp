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

// The framework's chooser box, whose name box keeps the keyboard focus: a window manager
// hands the focus to the window as a whole some time after it is shown (the box's own
// claim at showing then does not hold), and the framework gives it to the box itself,
// where typing would go nowhere.
class ChooserBox : public juce::FileChooserDialogBox
{
public:
    ChooserBox(const juce::String& title, juce::FileBrowserComponent& browserToShow)
        : juce::FileChooserDialogBox(title, {}, browserToShow, false,
                                     browserToShow.findColour(juce::AlertWindow::backgroundColourId),
                                     nullptr),
          browser(browserToShow)
    {
    }

    void focusGained(FocusChangeType) override
    {
        if (auto* nameBox = FileChooserWindow::findNameBox(browser))
            nameBox->grabKeyboardFocus();
    }

private:
    juce::FileBrowserComponent& browser;
};

} // namespace

juce::TextEditor* FileChooserWindow::findNameBox(juce::FileBrowserComponent& browser)
{
    // The browser's only text editor of its own is the name box.
    for (auto* child : browser.getChildren())
        if (auto* editor = dynamic_cast<juce::TextEditor*>(child))
            return editor;
    return nullptr;
}

std::optional<juce::File> FileChooserWindow::fileToChooseOnReturn(const juce::String& typed,
                                                                  const juce::File& folder, bool save)
{
    // A bare name is chosen by the framework itself; a path to a folder opens that folder.
    if (!typed.containsChar(juce::File::getSeparatorChar()))
        return std::nullopt;
    const auto file = folder.getChildFile(typed);
    if (file.isDirectory())
        return std::nullopt;
    if (save ? file.getParentDirectory().isDirectory() : file.existsAsFile())
        return file;
    return std::nullopt;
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
    ChooserBox box(title, browser);

    if (auto* nameBox = findNameBox(browser))
    {
        // Return after a whole path to a file chooses it at once, where the framework would
        // only open its folder and wait for a second Return.
        auto openFolder = nameBox->onReturnKey;
        nameBox->onReturnKey = [&box, &browser, nameBox, save, openFolder]
        {
            const auto chosen = fileToChooseOnReturn(nameBox->getText(), browser.getRoot(), save);
            if (openFolder)
                openFolder();
            if (chosen.has_value() && browser.currentFileIsValid())
                box.exitModalState(1);
        };
    }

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
    if (auto* nameBox = findNameBox(browser))
        nameBox->onReturnKey = nullptr;
    if (!ok || browser.getNumSelectedFiles() == 0 || browser.getSelectedFile(0) == juce::File())
        return std::nullopt;
    return browser.getSelectedFile(0);
}

} // namespace ui
