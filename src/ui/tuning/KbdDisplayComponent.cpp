#include "ui/tuning/KbdDisplayComponent.h"

#include "ui/BuiltInImages.h"

namespace x58147_ui
{

namespace
{
// Range 10 holds only the notes 120-127.
constexpr int lastOctave = 10;
} // namespace

KbdDisplayComponent::KbdDisplayComponent(int octaveToShow)
    : octave(octaveToShow),
      picture(ui::BuiltInImages::get(octaveToShow == lastOctave ? "OctaveBlockShort" : "OctaveBlock"))
{
    setName("OctaveBlock" + juce::String(octave));
}

void KbdDisplayComponent::setLit(bool shouldBeLit)
{
    if (lit == shouldBeLit)
        return;
    lit = shouldBeLit;
    repaint();
}

void KbdDisplayComponent::paint(juce::Graphics& g)
{
    g.setOpacity(lit ? 1.0f : faintAlpha);
    // At its own size, so that the short block's keys line up with the note lamps.
    g.drawImageAt(picture, 0, 0);
}

void KbdDisplayComponent::mouseDown(const juce::MouseEvent&)
{
    callListeners([this](KbdDisplayComponentListener& listener)
                  { listener.kbdDisplayComponentClicked(octave); });
}

} // namespace x58147_ui
