#pragma once

#include "ui/tuning/TuningEditComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// The "MICROTUNING" tab: the tuning editor over the panel texture and its decoration.
class TuningPaneComponent : public juce::Component
{
public:
    TuningPaneComponent();

    static constexpr int editorX = 75;

    TuningEditComponent& getEditor() { return editor; }

    void paint(juce::Graphics&) override;
    void resized() override;

private:
    TuningEditComponent editor;
};

} // namespace ui
