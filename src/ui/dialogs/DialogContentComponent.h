#pragma once

#include "ui/DefaultLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// Common shape of the small dialogs' contents: an own look-and-feel, a white
// (dark scheme: 0xff333333) face, and buttons that end the dialog with a result.
class DialogContentComponent : public juce::Component
{
public:
    DialogContentComponent();
    ~DialogContentComponent() override;

    void paint(juce::Graphics&) override;

    // The height that shows every line of a message text set up by addMessageText, the
    // last line's descenders included: its laid-out text, the editor's border around it and
    // a little room below.
    static int messageHeight(const juce::TextEditor& editor);

    // The result the dialog ended with; 0 until it ends.
    int getResult() const { return result; }

protected:
    // Ends the modal state of the dialog window holding this component.
    void finish(int dialogResult);

    // Gives the child this component's look-and-feel and shows it.
    void addChild(juce::Component& child);
    // A message as selectable text at the dialog's top left, without frame or background; its text is
    // to be set after this, as it takes its colour from the look-and-feel when set.
    void addMessageText(juce::TextEditor& editor);
    // Sets the message of such an editor, its lines broken where its language allows.
    static void setMessageText(juce::TextEditor& editor, const juce::String& message);

    // What a filled combo box shows while nothing is chosen: "(no choices)" only
    // when it holds no entries, in the user's language.
    static void labelEmptyChoice(juce::ComboBox&);

    DefaultLookAndFeel lookAndFeel;

private:
    int result = 0;
};

} // namespace ui
