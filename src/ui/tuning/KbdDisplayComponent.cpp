#include "ui/tuning/KbdDisplayComponent.h"

#include "ui/BuiltInImages.h"
#include "ui/PanelArtwork.h"

namespace x58147_ui
{

namespace
{
// Range 10 holds only the notes 120-127.
constexpr int lastOctave = 10;
constexpr int shortBlockKeys = 8;
} // namespace

KbdDisplayComponent::KbdDisplayComponent(int octaveToShow) : octave(octaveToShow)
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
    const auto shortBlock = octave == lastOctave;
    if (ui::PanelArtwork::isEnlarged(g))
    {
        g.beginTransparencyLayer(lit ? 1.0f : faintAlpha);
        ui::PanelArtwork::paintOctaveBlock(g, shortBlock ? shortBlockKeys : 12);
        g.endTransparencyLayer();
        return;
    }
    g.setOpacity(lit ? 1.0f : faintAlpha);
    // At its own size, so that the short block's keys line up with the note lamps.
    g.drawImageAt(ui::BuiltInImages::get(shortBlock ? "OctaveBlockShort" : "OctaveBlock"), 0, 0);
}

void KbdDisplayComponent::mouseDown(const juce::MouseEvent&)
{
    callListeners([this](KbdDisplayComponentListener& listener)
                  { listener.kbdDisplayComponentClicked(octave); });
}

} // namespace x58147_ui
