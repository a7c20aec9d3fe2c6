#pragma once

#include "base/ListenerHolder.h"
#include "ui/tuning/KeyboardDisplayComponentListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// One octave block under the tuning editor's keyboard: a small keyboard picture
// of the octave range's notes, opaque while it is the selected range of a user
// scale and faint otherwise. Tells its listeners when it is clicked.
class KeyboardDisplayComponent : public juce::Component,
                                 public base::ListenerHolder<KeyboardDisplayComponentListener>
{
public:
    static constexpr int width = 42;
    static constexpr int height = 16;
    static constexpr float faintAlpha = 0x60 / 255.0f;

    explicit KeyboardDisplayComponent(int octave);

    int getOctave() const { return octave; }
    void setLit(bool shouldBeLit);
    bool isLit() const { return lit; }

    void paint(juce::Graphics&) override;
    void mouseDown(const juce::MouseEvent&) override;

private:
    const int octave;
    bool lit = false;
};

} // namespace ui
