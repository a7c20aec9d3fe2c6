#pragma once

#include "base/ListenerHolder.h"
#include "ui/tuning/KbdDisplayComponentListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace x58147_ui
{

// One octave block under the tuning editor's keyboard: a small keyboard picture
// of the octave range's notes, opaque while it is the selected range of a user
// scale and faint otherwise. Tells its listeners when it is clicked.
class KbdDisplayComponent : public juce::Component, public ListenerHolder<KbdDisplayComponentListener>
{
public:
    static constexpr int width = 42;
    static constexpr int height = 16;
    static constexpr float faintAlpha = 0x60 / 255.0f;

    explicit KbdDisplayComponent(int octave);

    int getOctave() const { return octave; }
    void setLit(bool shouldBeLit);
    bool isLit() const { return lit; }

    void paint(juce::Graphics&) override;
    void mouseDown(const juce::MouseEvent&) override;

private:
    const int octave;
    bool lit = false;
};

} // namespace x58147_ui
