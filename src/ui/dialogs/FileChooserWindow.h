#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <optional>

namespace ui
{

// The framework's file chooser as a window of its own, in front of whatever
// window is in front (a dialog that opened it never covers it), with keyboard
// focus in its name box, so a typed name and Return choose it.
class FileChooserWindow
{
public:
    // `patterns` is a ";"-separated list such as "*.scl"; `start` is a folder,
    // or a file whose folder is shown with its name typed in. Nothing when
    // cancelled.
    static std::optional<juce::File> run(const juce::String& title, const juce::String& patterns, bool save,
                                         const juce::File& start);

    // The file that Return in the name box chooses at once: a whole path typed there to a
    // file (to be written: in a folder that is there); nothing where Return keeps its
    // usual meaning (a bare name, which the chooser takes itself, or a folder to open).
    static std::optional<juce::File> fileToChooseOnReturn(const juce::String& typed, const juce::File& folder,
                                                          bool save);

    // The chooser's name box, for tests and for focusing it.
    static juce::TextEditor* findNameBox(juce::FileBrowserComponent& browser);
};

} // namespace ui
