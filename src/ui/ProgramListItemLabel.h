#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// The program name in a list cell; double-click opens the in-place editor,
// losing focus discards the edit.
class ProgramListItemLabel : public juce::Label
{
public:
    ProgramListItemLabel();

protected:
    juce::TextEditor* createEditorComponent() override;
};

} // namespace ui
