#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace x58147_ui
{

// The "MICROTUNING" tab: the panel texture and its decoration behind the tuning editor.
class TuningPaneComponent : public juce::Component
{
public:
    TuningPaneComponent();

    void paint(juce::Graphics&) override;

private:
    juce::Image backgrounds[2];
    juce::Image decorations[2];
};

} // namespace x58147_ui
