#pragma once

#include <juce_graphics/juce_graphics.h>

namespace ui
{

// The drawings of the built-in pictures that the interface shows at their own pixel
// size or larger. The image generator (tools/) draws them into the PNG images; where
// the interface is enlarged, the components draw them themselves, so they stay sharp.
// Every size is in the picture's own pixels.
class PanelArtwork
{
public:
    static constexpr int tuningDecorationWidth = 2160;
    static constexpr int favoritesTextureWidth = 2160;
    static constexpr int favoritesTextureHeight = 200;
    static constexpr int keyHighlightWidth = 450;
    static constexpr int keyHighlightHeight = 186;
    static constexpr int octaveBlockHeight = 16;

    // True when the context draws more than one device pixel per unit, where the
    // drawings replace the images.
    static bool isEnlarged(juce::Graphics&);

    // Brushed metal of width × height: every row its own slight brightness, with a soft
    // vertical shading over the whole sheet.
    static void paintBrushedPanel(juce::Graphics&, int width, int height, juce::Colour base, float grain,
                                  int seed);

    // The recessed field behind the tuning editor, 2160 wide; the light picture is 458
    // high, the dark one 1400.
    static void paintTuningDecoration(juce::Graphics&, bool dark);
    static int tuningDecorationHeight(bool dark) { return dark ? 1400 : 458; }

    // The favorites pane's texture, 2160 × 200.
    static void paintFavoritesTexture(juce::Graphics&, bool dark);

    // The lamp of one key of the pictured octave, 450 × 186.
    static void paintKeyHighlight(juce::Graphics&, int pitchClass);

    // An octave block of the first numKeys keys (12, or 8 for the short block), 16 high.
    static void paintOctaveBlock(juce::Graphics&, int numKeys);
    static int octaveBlockWidth(int numKeys);

    // The lamp of one key over an octave block of numKeys keys.
    static void paintNoteHighlight(juce::Graphics&, int pitchClass, int numKeys);

    // The keyboard in keyboard units: 7 white keys 64 wide from x = 1, black keys 38
    // wide and 100 long; the key lamps and the tuning editor's picture follow it.
    static bool isBlackKey(int pitchClass);
    static juce::Rectangle<float> blackKey(int pitchClass, float scale);
    static juce::Path whiteKey(int pitchClass, float scale);
};

} // namespace ui
