/*
 * Draws the built-in panel pictures in code. These are brushed-metal sheets shaded row by row from
 * a seeded random sequence, the recessed tuning field, the favorites texture, and the key lamps.
 * Two keyboard geometries are used. The large one is in keyboard units and holds the pictured
 * octave. The mini one, at 6 pixels per white key, serves the octave blocks and their red note
 * lamps. A given seed always yields the same grain, so repeated drawings match.
 */
#include "ui/PanelArtwork.h"

#include <cmath>

namespace ui
{

namespace
{

using juce::Colour;
using juce::Rectangle;

const Colour ledRed{0xffe8261c};
const Colour lampColour = Colour(0xffff3020).withAlpha(0.55f);

// Octave blocks: 6 pixels per white key, black keys 4 wide and 10 long.
constexpr int blockWhiteWidth = 6;

// Counts the white keys among pitch classes 0 to numKeys-1. For example, 12 gives 7, and 8 gives
// 5, since 1, 3 and 6 are black.
int whiteKeysOf(int numKeys)
{
    int count = 0;
    for (int c = 0; c < numKeys; ++c)
        count += PanelArtwork::isBlackKey(c) ? 0 : 1;
    return count;
}

// A black key is 4 wide and centred on the boundary after the white keys before it. For pitch 3,
// two white keys precede it, so the boundary is 12 and the key spans x 10 to 14. White pitch 4
// starts at 12 and is 6 wide.
Rectangle<float> miniKey(int pitchClass)
{
    if (PanelArtwork::isBlackKey(pitchClass))
    {
        const auto boundary = static_cast<float>(whiteKeysOf(pitchClass) * blockWhiteWidth);
        return {boundary - 2.0f, 0.0f, 4.0f, 10.0f};
    }
    return {static_cast<float>(whiteKeysOf(pitchClass) * blockWhiteWidth), 0.0f,
            static_cast<float>(blockWhiteWidth), 16.0f};
}

// With even-odd winding, the added rectangle cancels the overlap and cuts a hole. Clipping the
// hole to the key's bounds keeps any part of a black key outside the key from being added as
// filled area.
juce::Path withHole(const juce::Path& key, Rectangle<float> hole)
{
    juce::Path result(key);
    result.setUsingNonZeroWinding(false);
    if (key.getBounds().intersects(hole))
        result.addRectangle(hole.getIntersection(key.getBounds()));
    return result;
}

} // namespace

bool PanelArtwork::isEnlarged(juce::Graphics& g)
{
    return g.getInternalContext().getPhysicalPixelScaleFactor() > 1.0f;
}

void PanelArtwork::paintBrushedPanel(juce::Graphics& g, int width, int height, Colour base, float grain,
                                     int seed)
{
    juce::Random random(seed);
    float smooth = 0.0f;
    for (int y = 0; y < height; ++y)
    {
        // This is a one-pole smoothing of random steps of at most ±0.2, so smooth stays within
        // ±0.5. The shade is 1 at 35% of the height and falls to 0.961 at the bottom and 0.979 at
        // the top.
        smooth = smooth * 0.6f + (random.nextFloat() - 0.5f) * 0.4f;
        const auto shade =
            1.0f - 0.06f * std::abs(static_cast<float>(y) / static_cast<float>(height) - 0.35f);
        g.setColour(base.withMultipliedBrightness(shade + grain * smooth));
        g.fillRect(0, y, width, 1);
    }
}

void PanelArtwork::paintTuningDecoration(juce::Graphics& g, bool dark)
{
    const auto w = static_cast<float>(tuningDecorationWidth);
    const auto h = static_cast<float>(tuningDecorationHeight(dark));
    // A recessed field with an engraved rule near its foot.
    g.setColour(Colour(dark ? 0x30000000u : 0x14000000u));
    g.fillRect(0.0f, 0.0f, w, h * 0.92f);
    g.setColour(Colour(dark ? 0x18ffffffu : 0x60ffffffu));
    g.fillRect(0.0f, h * 0.92f, w, h * 0.006f);
    g.setColour(ledRed.withAlpha(dark ? 0.7f : 0.55f));
    g.fillRect(0.0f, h * 0.926f, w, h * 0.004f);
    if (!dark)
    {
        // A dark strip behind the tuning editor's octave blocks, so that their
        // white labels read on the light panel.
        const Rectangle<float> strip(120.0f, 356.0f, 484.0f, 50.0f);
        g.setColour(Colour(0xff2c2c2e));
        g.fillRoundedRectangle(strip, 6.0f);
        g.setColour(Colour(0x60ffffff));
        g.drawRoundedRectangle(strip.reduced(0.5f), 6.0f, 1.0f);
    }
}

void PanelArtwork::paintFavoritesTexture(juce::Graphics& g, bool dark)
{
    const auto width = favoritesTextureWidth;
    // The dark and light textures use different seeds and grain strengths, so each has its own
    // fixed grain.
    paintBrushedPanel(g, width, favoritesTextureHeight, dark ? Colour(0xff141517) : Colour(0xffc4c5c3),
                      dark ? 0.12f : 0.04f, dark ? 23 : 19);
    g.setColour(Colour(dark ? 0xff000000u : 0xff8e9092u));
    // The top edge is a 3-pixel dark line followed by a 2-pixel highlight, drawn over the brushed
    // sheet.
    g.fillRect(0, 0, width, 3);
    g.setColour(Colour(dark ? 0x20ffffffu : 0x90ffffffu));
    g.fillRect(0, 3, width, 2);
}

bool PanelArtwork::isBlackKey(int pitchClass)
{
    // Pitch classes 1, 3, 6, 8 and 10 are black. Any other value, including one outside 0 to 11,
    // counts as white.
    return juce::Array<int>{1, 3, 6, 8, 10}.contains(pitchClass);
}

Rectangle<float> PanelArtwork::blackKey(int pitchClass, float scale)
{
    // pitchClass must be 0 to 11. The zero centres belong to white keys. Black key 1 spans x 39 to
    // 77 at scale 1.
    const float centres[12] = {0, 58, 0, 136, 0, 0, 250, 0, 321, 0, 392, 0};
    return Rectangle<float>(centres[pitchClass] - 19.0f, 0.0f, 38.0f, 100.0f) * scale;
}

juce::Path PanelArtwork::whiteKey(int pitchClass, float scale)
{
    const int whiteIndex[12] = {0, 0, 1, 0, 2, 3, 0, 4, 0, 5, 0, 6};
    juce::Path key;
    // For example, pitch 4 gets x 129 to 193. Black key 3 spans 117 to 155, so it cuts a hole in
    // the top 100 units of x 129 to 155.
    key.addRectangle(Rectangle<float>(1.0f + 64.0f * whiteIndex[pitchClass], 0.0f, 64.0f, 186.0f) * scale);
    for (int c = 0; c < 12; ++c)
        if (isBlackKey(c))
            key = withHole(key, blackKey(c, scale));
    return key;
}

void PanelArtwork::paintKeyHighlight(juce::Graphics& g, int pitchClass)
{
    g.setColour(lampColour);
    if (isBlackKey(pitchClass))
        g.fillRoundedRectangle(blackKey(pitchClass, 1.0f).reduced(2.0f, 0.0f).withTrimmedBottom(4.0f), 2.0f);
    else
        g.fillPath(whiteKey(pitchClass, 1.0f));
}

int PanelArtwork::octaveBlockWidth(int numKeys)
{
    return whiteKeysOf(numKeys) * blockWhiteWidth;
}

void PanelArtwork::paintOctaveBlock(juce::Graphics& g, int numKeys)
{
    // The painting order matters. The black ground comes first. White keys follow, inset 0.5 at
    // the sides and 1 at the foot so dark gaps remain. Black keys go last, over the white ones.
    g.setColour(Colour(0xff101010));
    g.fillRect(0, 0, octaveBlockWidth(numKeys), octaveBlockHeight);
    for (int c = 0; c < numKeys; ++c)
        if (!isBlackKey(c))
        {
            g.setColour(Colour(0xfff4f2ec));
            g.fillRect(miniKey(c).reduced(0.5f, 0.0f).withTrimmedBottom(1.0f));
        }
    g.setColour(Colour(0xff101010));
    for (int c = 0; c < numKeys; ++c)
        if (isBlackKey(c))
            g.fillRect(miniKey(c));
}

void PanelArtwork::paintNoteHighlight(juce::Graphics& g, int pitchClass, int numKeys)
{
    g.setColour(Colour(0xffff2a1a));
    const auto key = miniKey(pitchClass);
    // A white lamp uses the same inset as a white key. The black keys it touches are then
    // repainted, so the lamp stays behind them.
    g.fillRect(isBlackKey(pitchClass) ? key : key.reduced(0.5f, 0.0f).withTrimmedBottom(1.0f));
    if (!isBlackKey(pitchClass))
    {
        g.setColour(Colour(0xff101010));
        for (int c = 0; c < numKeys; ++c)
            if (isBlackKey(c) && miniKey(c).intersects(key))
                g.fillRect(miniKey(c));
    }
}

} // namespace ui
