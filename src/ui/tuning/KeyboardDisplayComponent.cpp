#include "ui/tuning/KeyboardDisplayComponent.h"

#include "ui/BuiltInImages.h"
#include "ui/PanelArtwork.h"

namespace ui
{

namespace
{
// Range 10 holds only the notes 120-127.
constexpr int lastOctave = 10;
constexpr int shortBlockKeys = 8;
} // namespace

KeyboardDisplayComponent::KeyboardDisplayComponent(int octaveToShow) : octave(octaveToShow)
{
    setName("OctaveBlock" + juce::String(octave));
}

void KeyboardDisplayComponent::setLit(bool shouldBeLit)
{
    if (lit == shouldBeLit)
        return;
    lit = shouldBeLit;
    repaint();
}

void KeyboardDisplayComponent::paint(juce::Graphics& g)
{
    const auto shortBlock = octave == lastOctave;
    if (PanelArtwork::isEnlarged(g))
    {
        g.beginTransparencyLayer(lit ? 1.0f : faintAlpha);
        PanelArtwork::paintOctaveBlock(g, shortBlock ? shortBlockKeys : 12);
        g.endTransparencyLayer();
        return;
    }
    g.setOpacity(lit ? 1.0f : faintAlpha);
    // At its own size, so that the short block's keys line up with the note lamps.
    g.drawImageAt(BuiltInImages::get(shortBlock ? "OctaveBlockShort" : "OctaveBlock"), 0, 0);
}

void KeyboardDisplayComponent::mouseDown(const juce::MouseEvent&)
{
    callListeners([this](KeyboardDisplayComponentListener& listener)
                  { listener.keyboardDisplayComponentClicked(octave); });
}

} // namespace ui
