// Draws every built-in image of the librarian and writes them as PNG files.
// Everything is drawn from paths and gradients with fixed random seeds, so the
// same build gives the same files. Usage: selvarine-image-generator [folder]
// (default: resources/images under the current folder).

#include "ui/PanelArtwork.h"

#include <cstdio>
#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>
#include <map>
#include <vector>

namespace
{

using juce::Colour;
using juce::Graphics;
using juce::Image;
using juce::Path;
using juce::Rectangle;

// Arc angles below are in radians; JUCE measures them clockwise from twelve o'clock.
constexpr float pi = juce::MathConstants<float>::pi;

// The panel pair gives the brushed background base for each theme. The wordmark pair gives the ink
// for light and dark panels, and the red colours are used for dots, lamps and lit surfaces.
const Colour lightPanel{0xffd6d6d4};
const Colour darkPanel{0xff1c1d1f};
const Colour ledRed{0xffe8261c};
const Colour deepRed{0xff8a0c08};
const Colour wordmarkDark{0xff1e1f22};
const Colour wordmarkLight{0xffe4e4e2};

// ---------------------------------------------------------------------------
// A small geometric stroke alphabet for the wordmark and headings. Units: the
// x-height is 1, y grows downwards, the baseline is y = 1, ascenders reach -0.55.

struct Glyph
{
    // Centre lines in x-height units, stroked later by drawLettering rather than filled.
    Path path;
    // Distance to the next glyph before the gap is added. Zero for "i" and "l", whose single stem
    // sits at x = 0, so only the gap separates them from their neighbours.
    float advance = 1.0f;
    bool dot = false; // "i" carries a separate dot, drawn as a filled circle
};

// Centred at (cx, cy). With (0.5, 0.5, 0.5) the bowl spans x 0 to 1 and y 0 to 1, filling the
// x-height.
Path circle(float cx, float cy, float r)
{
    Path p;
    p.addEllipse(cx - r, cy - r, 2 * r, 2 * r);
    return p;
}

// Characters without a case here, digits and capitals among them, fall into default and come out
// like a space: no path and an advance of 0.5.
Glyph makeGlyph(juce::juce_wchar c)
{
    Glyph g;
    auto& p = g.path;
    switch (c)
    {
    case 'a':
        p = circle(0.5f, 0.5f, 0.5f);
        p.startNewSubPath(1.0f, 0.0f);
        p.lineTo(1.0f, 1.0f);
        break;
    case 'b':
        p = circle(0.5f, 0.5f, 0.5f);
        p.startNewSubPath(0.0f, -0.55f);
        p.lineTo(0.0f, 1.0f);
        break;
    case 'c':
        // Runs clockwise from 135° round the bottom, left and top to 45°, leaving the right
        // quarter open; the advance of 0.9 closes the gap that opening leaves.
        p.addCentredArc(0.5f, 0.5f, 0.5f, 0.5f, 0.0f, pi * 0.75f, pi * 2.25f, true);
        g.advance = 0.9f;
        break;
    case 'd':
        p = circle(0.5f, 0.5f, 0.5f);
        p.startNewSubPath(1.0f, -0.55f);
        p.lineTo(1.0f, 1.0f);
        break;
    case 'e':
        p.startNewSubPath(0.0f, 0.5f);
        p.lineTo(1.0f, 0.5f);
        // The arc starts at three o'clock, the end of the bar at (1, 0.5), and runs anticlockwise
        // over the top and left to about 144°. Because it does not start a new subpath, bar and
        // bowl form one stroke.
        p.addCentredArc(0.5f, 0.5f, 0.5f, 0.5f, 0.0f, pi * 0.5f, -pi * 1.2f, false);
        break;
    case 'i':
        p.startNewSubPath(0.0f, 0.0f);
        p.lineTo(0.0f, 1.0f);
        g.advance = 0.0f;
        g.dot = true;
        break;
    case 'l':
        p.startNewSubPath(0.0f, -0.55f);
        p.lineTo(0.0f, 1.0f);
        g.advance = 0.0f;
        break;
    case 'n':
        p.startNewSubPath(0.0f, 0.0f);
        p.lineTo(0.0f, 1.0f);
        p.startNewSubPath(0.0f, 0.5f);
        // The arc begins at (0, 0.5), where the new subpath starts, and runs over the top to (1,
        // 0.5) before the right leg drops to the baseline.
        p.addCentredArc(0.5f, 0.5f, 0.5f, 0.5f, 0.0f, -pi * 0.5f, pi * 0.5f, false);
        p.lineTo(1.0f, 1.0f);
        break;
    case 'o':
        p = circle(0.5f, 0.5f, 0.5f);
        break;
    case 'r':
        p.startNewSubPath(0.0f, 0.0f);
        p.lineTo(0.0f, 1.0f);
        p.startNewSubPath(0.0f, 0.5f);
        // Stops at 27° past twelve o'clock, a short hook; the narrow advance of 0.55 fits it.
        p.addCentredArc(0.5f, 0.5f, 0.5f, 0.5f, 0.0f, -pi * 0.5f, pi * 0.15f, false);
        g.advance = 0.55f;
        break;
    case 's':
        p.startNewSubPath(0.78f, 0.14f);
        // Three curves from the upper right through the spine to the lower left. The advance of
        // 0.78 matches the widest control points.
        p.cubicTo(0.62f, -0.04f, 0.04f, -0.06f, 0.04f, 0.26f);
        p.cubicTo(0.04f, 0.56f, 0.76f, 0.42f, 0.76f, 0.74f);
        p.cubicTo(0.76f, 1.06f, 0.12f, 1.04f, 0.0f, 0.84f);
        g.advance = 0.78f;
        break;
    case 't':
        // The stem starts at -0.4, lower than the -0.55 of "l" and "b", and curves into a foot on
        // the baseline. The crossbar sits on the x-height line.
        p.startNewSubPath(0.22f, -0.4f);
        p.lineTo(0.22f, 0.8f);
        p.quadraticTo(0.22f, 1.0f, 0.5f, 1.0f);
        p.startNewSubPath(0.0f, 0.0f);
        p.lineTo(0.5f, 0.0f);
        g.advance = 0.5f;
        break;
    case 'u':
        p.startNewSubPath(0.0f, 0.0f);
        p.lineTo(0.0f, 0.5f);
        // The arc runs from nine o'clock under the bottom to three o'clock; the line up to (1, 0)
        // and the separate stem below (1, 0.5) give the right side its full height.
        p.addCentredArc(0.5f, 0.5f, 0.5f, 0.5f, 0.0f, pi * 1.5f, pi * 0.5f, false);
        p.lineTo(1.0f, 0.0f);
        p.startNewSubPath(1.0f, 0.5f);
        p.lineTo(1.0f, 1.0f);
        break;
    case 'v':
        p.startNewSubPath(0.0f, 0.0f);
        p.lineTo(0.45f, 1.0f);
        p.lineTo(0.9f, 0.0f);
        g.advance = 0.9f;
        break;
    default: // space
        g.advance = 0.5f;
        break;
    }
    return g;
}

// Lays out the text; the letter gap is in x-height units.
struct Lettering
{
    Path strokes;
    Path dots;
    float width = 0.0f;
};

// Each character, spaces included, moves x by its advance plus the gap. The width drops the
// trailing gap and is clamped so empty text gives 0. For example, "il" with gap 0.59 places i at 0
// and l at 0.59, giving a width of 0.59.
Lettering layOut(const juce::String& text, float gap, float strokeWidth)
{
    Lettering result;
    float x = 0.0f;
    for (auto c : text)
    {
        auto glyph = makeGlyph(c);
        // Spaces only move the pen; their path is empty anyway.
        if (c != ' ')
        {
            glyph.path.applyTransform(juce::AffineTransform::translation(x, 0.0f));
            result.strokes.addPath(glyph.path);
            // The dot is centred on the stem at y = -0.38, above the x-height, with a diameter of
            // 1.24 stroke widths.
            if (glyph.dot)
                result.dots.addEllipse(x - strokeWidth * 0.62f, -0.38f - strokeWidth * 0.62f,
                                       strokeWidth * 1.24f, strokeWidth * 1.24f);
        }
        x += glyph.advance + gap;
    }
    result.width = juce::jmax(0.0f, x - gap);
    return result;
}

// Draws text with its x-height `xHeight` pixels and its baseline at `baseline`;
// returns the drawn width. The dot of an "i" takes `dotColour`.
float drawLettering(Graphics& g, const juce::String& text, float left, float baseline, float xHeight,
                    Colour colour, Colour dotColour, float weight = 0.17f, float gap = 0.42f)
{
    // The stroke overhangs each glyph by half its width on both sides, so the weight is added to
    // the gap to keep the visible gap at `gap`. The defaults give 0.42 + 0.17 = 0.59 units.
    auto lettering = layOut(text, gap + weight, weight);
    // Shifting up by 1 puts the baseline at y = 0 before scaling, so the baseline lands on
    // `baseline`. With an x-height of 22 and a baseline of 58, the top of the x-height lands at
    // 36.
    const auto transform =
        juce::AffineTransform::translation(0.0f, -1.0f).scaled(xHeight).translated(left, baseline);
    Path strokes;
    // The transform is applied while stroking, so the stroke width is given in pixels: weight
    // times x-height.
    juce::PathStrokeType(weight * xHeight, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath(strokes, lettering.strokes, transform);
    g.setColour(colour);
    g.fillPath(strokes);
    lettering.dots.applyTransform(transform);
    g.setColour(dotColour);
    g.fillPath(lettering.dots);
    // The width returned excludes the half-stroke overhang at both ends.
    return lettering.width * xHeight;
}

// Measures with the same layout and defaults as drawLettering. Callers must pass the same weight
// and gap as they draw with, or the measurement will not match.
float letteringWidth(const juce::String& text, float xHeight, float weight = 0.17f, float gap = 0.42f)
{
    return layOut(text, gap + weight, weight).width * xHeight;
}

// ---------------------------------------------------------------------------
// Surfaces

// Brushed metal: every row has its own slight brightness, with a soft vertical
// shading over the whole sheet.
Image brushedPanel(int width, int height, Colour base, float grain, int seed)
{
    // An opaque RGB image; the last argument skips clearing the pixels.
    Image image(Image::RGB, width, height, false);
    Graphics g(image);
    ui::PanelArtwork::paintBrushedPanel(g, width, height, base, grain, seed);
    return image;
}

void drawScrew(Graphics& g, float cx, float cy, float r, bool dark)
{
    const auto body = dark ? Colour(0xff3a3b3e) : Colour(0xffb9bab8);
    g.setGradientFill(
        juce::ColourGradient(body.brighter(0.5f), cx - r, cy - r, body.darker(0.5f), cx + r, cy + r, false));
    g.fillEllipse(cx - r, cy - r, 2 * r, 2 * r);
    g.setColour(Colour(0x80000000));
    g.drawEllipse(cx - r, cy - r, 2 * r, 2 * r, r * 0.12f);
    Path slot;
    slot.addRectangle(-r * 0.7f, -r * 0.12f, r * 1.4f, r * 0.24f);
    // The slot is built around the origin, so rotating before translating turns it about its own
    // centre and then moves it onto the screw.
    slot.applyTransform(juce::AffineTransform::rotation(0.6f).translated(cx, cy));
    g.setColour(Colour(0xa0000000));
    g.fillPath(slot);
}

// ---------------------------------------------------------------------------
// The images

Image applicationIcon()
{
    // A transparent 512-pixel square. The rounded body is inset 16 pixels on every side.
    Image image(Image::ARGB, 512, 512, true);
    Graphics g(image);
    const Rectangle<float> body(16.0f, 16.0f, 480.0f, 480.0f);
    g.setGradientFill(juce::ColourGradient(Colour(0xff3a3c40), 0, 16, Colour(0xff111214), 0, 496, false));
    g.fillRoundedRectangle(body, 96.0f);
    g.setColour(Colour(0xff5a5c60));
    g.drawRoundedRectangle(body.reduced(6.0f), 90.0f, 8.0f);

    // A lit red key along the bottom: the one colour that reads at 16 pixels.
    const Rectangle<float> key(96.0f, 372.0f, 320.0f, 64.0f);
    g.setGradientFill(
        juce::ColourGradient(Colour(0xffff5a48), 0, key.getY(), deepRed, 0, key.getBottom(), false));
    g.fillRoundedRectangle(key, 24.0f);

    // The wordmark's "s", heavy enough to survive scaling down.
    drawLettering(g, "s", 150.0f, 320.0f, 260.0f, wordmarkLight, ledRed, 0.25f);
    return image;
}

Image backgroundTexture(bool dark)
{
    // Each theme gets its own base colour, grain and seed, so the light and dark sheets differ but
    // each comes out the same on every run.
    auto image =
        brushedPanel(2160, 1400, dark ? darkPanel : lightPanel, dark ? 0.10f : 0.035f, dark ? 11 : 7);
    Graphics g(image);
    // A soft shadow under the header strip.
    g.setGradientFill(juce::ColourGradient(Colour(dark ? 0x50000000u : 0x28000000u), 0, 0, Colour(0x00000000),
                                           0, 60, false));
    // The gradient fades from the header's top edge to clear at 60 pixels.
    g.fillRect(0, 0, 2160, 60);
    return image;
}

Image headerLogo(bool dark)
{
    const int width = dark ? 440 : 400;
    Image image(Image::ARGB, width, 104, true);
    Graphics g(image);
    const auto ink = dark ? wordmarkLight : wordmarkDark;
    // The stroke overhangs the glyph boxes by half its width on each side.
    const auto xHeight =
        juce::jmin(42.0f, static_cast<float>(width - 40) / (letteringWidth("selvarine", 1.0f) + 0.17f));
    const auto wordWidth = letteringWidth("selvarine", xHeight);
    const auto left = (static_cast<float>(width) - wordWidth) * 0.5f;
    // On the dark logo the word moves 12 pixels right to clear the lamp drawn at x 10 to 30.
    drawLettering(g, "selvarine", left + (dark ? 12.0f : 0.0f), 70.0f, xHeight, ink, ledRed);

    const float smallHeight = 9.0f;
    const juce::String subtitle = "sound librarian";
    const auto subtitleWidth = letteringWidth(subtitle, smallHeight, 0.2f, 0.9f);
    // The subtitle is right-aligned to the end of the word. Its dot colour equals its ink, so the
    // dots of "i" stay the subtitle colour instead of red.
    drawLettering(g, subtitle, left + wordWidth - subtitleWidth, 96.0f, smallHeight,
                  ink.withMultipliedAlpha(0.7f), ink.withMultipliedAlpha(0.7f), 0.2f, 0.9f);
    if (dark)
    {
        // The dark panel carries a lit power lamp beside the name.
        g.setColour(ledRed.withAlpha(0.35f));
        // The halo and the core share the centre (20, 54), with diameters of 20 and 12.
        g.fillEllipse(10.0f, 44.0f, 20.0f, 20.0f);
        g.setColour(ledRed);
        g.fillEllipse(14.0f, 48.0f, 12.0f, 12.0f);
    }
    return image;
}

Image displayFrame()
{
    Image image(Image::ARGB, 528, 104, true);
    Graphics g(image);
    const Rectangle<float> outer(2.0f, 2.0f, 524.0f, 100.0f);
    const Rectangle<float> window(56.0f, 10.0f, 416.0f, 84.0f);

    Path bezel;
    bezel.addRoundedRectangle(outer, 14.0f);
    Path opening;
    opening.addRoundedRectangle(window, 6.0f);
    // Even-odd filling makes the added opening a hole in the bezel; under non-zero winding, both
    // rounded rectangles would simply fill.
    bezel.setUsingNonZeroWinding(false);
    bezel.addPath(opening);

    g.setGradientFill(juce::ColourGradient(Colour(0xff4a4c50), 0, 2, Colour(0xff141516), 0, 102, false));
    g.fillPath(bezel);
    g.setColour(Colour(0xff6a6c70));
    g.drawRoundedRectangle(outer.reduced(1.5f), 13.0f, 2.0f);
    g.setColour(Colour(0xff000000));
    // A black ring 4 pixels wide is drawn around the window, 2 pixels outside its edge.
    g.drawRoundedRectangle(window.expanded(2.0f), 8.0f, 4.0f);

    // Glass: a faint reflection over the upper half of the display.
    Path glare;
    // The glare covers the top 45 % of the window and fades downwards.
    glare.addRoundedRectangle(window.withHeight(window.getHeight() * 0.45f), 6.0f);
    g.setGradientFill(juce::ColourGradient(Colour(0x22ffffff), 0, window.getY(), Colour(0x04ffffff), 0,
                                           window.getY() + window.getHeight() * 0.45f, false));
    g.fillPath(glare);

    // Both screws sit at half the 104-pixel height, centred in the margins beside the window.
    drawScrew(g, 28.0f, 52.0f, 9.0f, true);
    drawScrew(g, 500.0f, 52.0f, 9.0f, true);
    return image;
}

Image buttonImage(bool lit)
{
    Image image(Image::ARGB, 160, 48, true);
    Graphics g(image);
    const Rectangle<float> body(2.0f, 2.0f, 156.0f, 44.0f);
    g.setColour(Colour(0xff050505));
    // A near-black outline one pixel larger than the body is drawn first and shows as its edge.
    g.fillRoundedRectangle(body.expanded(1.0f), 9.0f);
    if (lit)
    {
        g.setGradientFill(juce::ColourGradient(Colour(0xffff6a50), 0, body.getY(), Colour(0xffa8100a), 0,
                                               body.getBottom(), false));
        g.fillRoundedRectangle(body, 8.0f);
        // A radial gradient from (80, 24) with a radius of 44 brightens the middle of the lit
        // button and fades out before the top edge.
        g.setGradientFill(
            juce::ColourGradient(Colour(0x90ffd0c0), 80, 24, Colour(0x00ff4030), 80, -20, true));
        g.fillRoundedRectangle(body.reduced(6.0f, 4.0f), 6.0f);
    }
    else
    {
        g.setGradientFill(juce::ColourGradient(Colour(0xff3c3d40), 0, body.getY(), Colour(0xff17181a), 0,
                                               body.getBottom(), false));
        g.fillRoundedRectangle(body, 8.0f);
    }
    g.setColour(Colour(lit ? 0x60ffffff : 0x30ffffff));
    // A thin highlight along the top edge, brighter on the lit button.
    g.drawLine(10.0f, 4.0f, 150.0f, 4.0f, 1.5f);
    return image;
}

Image tuningDecoration(bool dark)
{
    Image image(Image::ARGB, ui::PanelArtwork::tuningDecorationWidth,
                ui::PanelArtwork::tuningDecorationHeight(dark), true);
    Graphics g(image);
    ui::PanelArtwork::paintTuningDecoration(g, dark);
    return image;
}

Image tuningEditorPicture(bool dark)
{
    Image image(Image::ARGB, 1090, dark ? 697 : 696, true);
    Graphics g(image);
    const auto ink = dark ? wordmarkLight : wordmarkDark;
    drawLettering(g, "user scale", 4.0f, 58.0f, 22.0f, ink, ledRed, 0.18f, 0.5f);
    drawLettering(g, "user octave", 4.0f, 186.0f, 22.0f, ink, ledRed, 0.18f, 0.5f);
    g.setColour(ledRed);
    g.fillRect(4.0f, 68.0f, 60.0f, 3.0f);
    g.fillRect(4.0f, 196.0f, 60.0f, 3.0f);

    // The keyboard: picture x 0-900 and y 326-698 are the key lamps' 450 x 186.
    g.saveState();
    // After the origin moves, the key rectangles from PanelArtwork can be drawn in keyboard
    // coordinates; restoreState at the end undoes the shift.
    g.setOrigin(0, 326);
    g.setColour(Colour(0xff050505));
    // Black backing from 8 pixels above the keys; it shows between the keys as their outlines.
    g.fillRect(0.0f, -8.0f, 902.0f, 380.0f);
    // All white keys are drawn before any black key, so the black keys lie on top where they
    // overlap.
    for (int c = 0; c < 12; ++c)
    {
        if (ui::PanelArtwork::isBlackKey(c))
            continue;
        const auto key = ui::PanelArtwork::whiteKey(c, 2.0f).getBounds();
        const auto inner = key.reduced(2.0f, 0.0f).withTrimmedBottom(2.0f);
        g.setGradientFill(juce::ColourGradient(Colour(0xffd8d6d0), 0, 0, Colour(0xfffbfaf6), 0, 300, false));
        g.fillRoundedRectangle(inner, 5.0f);
        g.setColour(Colour(0xffbdbbb4));
        // A darker band along the bottom 10 pixels of each white key.
        g.fillRect(inner.withTop(inner.getBottom() - 10.0f));
    }
    for (int c = 0; c < 12; ++c)
    {
        if (!ui::PanelArtwork::isBlackKey(c))
            continue;
        const auto key = ui::PanelArtwork::blackKey(c, 2.0f);
        g.setColour(Colour(0xff000000));
        // The black outline is 2 pixels wider on each side and, through the negative trim, 2
        // pixels longer at the bottom.
        g.fillRoundedRectangle(key.expanded(2.0f, 0.0f).withTrimmedBottom(-2.0f), 4.0f);
        g.setGradientFill(
            juce::ColourGradient(Colour(0xff2a2b2e), 0, 0, Colour(0xff0c0c0d), 0, key.getBottom(), false));
        // The body is narrowed by 3 pixels per side and cut 10 pixels short, so the outline shows
        // as a lip at the front.
        g.fillRoundedRectangle(key.reduced(3.0f, 0.0f).withTrimmedBottom(10.0f), 4.0f);
    }
    g.restoreState();
    return image;
}

Image keyHighlight(int pitchClass)
{
    Image image(Image::ARGB, ui::PanelArtwork::keyHighlightWidth, ui::PanelArtwork::keyHighlightHeight, true);
    Graphics g(image);
    ui::PanelArtwork::paintKeyHighlight(g, pitchClass);
    return image;
}

// The short block holds C to G (notes 120-127).
Image octaveBlock(int numKeys)
{
    // numKeys sets the width of the block through PanelArtwork; 12 gives a full octave and 8 the
    // short block.
    Image image(Image::ARGB, ui::PanelArtwork::octaveBlockWidth(numKeys), ui::PanelArtwork::octaveBlockHeight,
                true);
    Graphics g(image);
    ui::PanelArtwork::paintOctaveBlock(g, numKeys);
    return image;
}

Image noteHighlight(int pitchClass, int numKeys)
{
    Image image(Image::ARGB, ui::PanelArtwork::octaveBlockWidth(numKeys), ui::PanelArtwork::octaveBlockHeight,
                true);
    Graphics g(image);
    ui::PanelArtwork::paintNoteHighlight(g, pitchClass, numKeys);
    return image;
}

Image favoritesTexture(bool dark)
{
    Image image(Image::RGB, ui::PanelArtwork::favoritesTextureWidth, ui::PanelArtwork::favoritesTextureHeight,
                false);
    Graphics g(image);
    ui::PanelArtwork::paintFavoritesTexture(g, dark);
    return image;
}

Image favoritePad(bool lit)
{
    Image image(Image::ARGB, 316, 280, true);
    Graphics g(image);
    const Rectangle<float> pad(10.0f, 10.0f, 296.0f, 260.0f);
    g.setColour(Colour(0x90000000));
    // The shadow is moved 4 pixels down and grown 4 pixels on every side, so it shows mostly below
    // the pad.
    g.fillRoundedRectangle(pad.translated(0.0f, 4.0f).expanded(4.0f), 30.0f);
    if (lit)
    {
        // A radial gradient centred at (158, 110) with a radius of 190 reaching the pad's lower
        // part.
        g.setGradientFill(
            juce::ColourGradient(Colour(0xffff5c44), 158, 110, Colour(0xff9a0e08), 158, 300, true));
        g.fillRoundedRectangle(pad, 26.0f);
    }
    else
    {
        g.setGradientFill(juce::ColourGradient(Colour(0xff44464a), 0, pad.getY(), Colour(0xff1a1b1d), 0,
                                               pad.getBottom(), false));
        g.fillRoundedRectangle(pad, 26.0f);
    }
    g.setColour(Colour(lit ? 0x50ffffff : 0x28ffffff));
    g.drawRoundedRectangle(pad.reduced(3.0f), 23.0f, 3.0f);
    return image;
}

Image aboutPicture()
{
    Image image(Image::RGB, 1200, 800, false);
    Graphics g(image);
    // The brushed sheet fills the top 720 rows. The white strip below it and the red line over the
    // join at 716 to 720 cover the rest.
    g.drawImageAt(brushedPanel(1200, 720, darkPanel, 0.10f, 31), 0, 0);
    g.setColour(Colour(0xffffffff));
    g.fillRect(0, 720, 1200, 80);
    g.setColour(ledRed);
    g.fillRect(0, 716, 1200, 4);

    const float xHeight = 96.0f;
    const auto width = letteringWidth("selvarine", xHeight);
    const auto left = (1200.0f - width) * 0.5f;
    // The subtitle below is right-aligned to the end of this word, as on the header logo.
    drawLettering(g, "selvarine", left, 330.0f, xHeight, wordmarkLight, ledRed);
    const juce::String subtitle = "sound librarian";
    const auto subtitleWidth = letteringWidth(subtitle, 22.0f, 0.2f, 0.9f);
    drawLettering(g, subtitle, left + width - subtitleWidth, 400.0f, 22.0f, Colour(0xffa8a8a6),
                  Colour(0xffa8a8a6), 0.2f, 0.9f);

    // A row of unlit buttons with one lit, as on the panel.
    for (int i = 0; i < 6; ++i)
        g.drawImage(buttonImage(i == 2), Rectangle<float>(260.0f + i * 118.0f, 520.0f, 100.0f, 30.0f));
    // One screw in each corner of the brushed part, 30 pixels in from its edges.
    drawScrew(g, 30.0f, 30.0f, 10.0f, true);
    drawScrew(g, 1170.0f, 30.0f, 10.0f, true);
    drawScrew(g, 30.0f, 686.0f, 10.0f, true);
    drawScrew(g, 1170.0f, 686.0f, 10.0f, true);
    return image;
}

bool write(const juce::File& folder, const juce::String& name, const Image& image)
{
    const auto file = folder.getChildFile(name + ".png");
    // FileOutputStream appends to an existing file, so the old one is removed first to avoid PNG
    // data being added to stale bytes.
    file.deleteFile();
    juce::FileOutputStream stream(file);
    juce::PNGImageFormat png;
    // A stream that failed to open and a failed encode are reported the same way, with the path.
    if (!stream.openedOk() || !png.writeImageToStream(image, stream))
    {
        std::fprintf(stderr, "cannot write %s\n", file.getFullPathName().toRawUTF8());
        return false;
    }
    return true;
}

} // namespace

// The icon at the sizes a desktop's icon theme asks for. Halving step by step
// keeps the small sizes from aliasing.
bool writeIconSizes(const juce::File& folder)
{
    // Every size from 256 down to 16 is made from the size above it, not straight from the 512
    // original.
    const auto full = applicationIcon();
    std::map<int, Image> halved{{512, full}};
    for (int size = 256; size >= 16; size /= 2)
        halved[size] = halved[size * 2].rescaled(size, size, Graphics::highResamplingQuality);
    // 48 is not reached by halving 512, so it gets a chain of its own: 384, 192, 96, 48.
    const auto threeQuarters = full.rescaled(384, 384, Graphics::highResamplingQuality);
    Image fortyEight = threeQuarters;
    for (int size = 192; size >= 48; size /= 2)
        fortyEight = fortyEight.rescaled(size, size, Graphics::highResamplingQuality);
    halved[48] = fortyEight;
    // The map is sorted, so files are written from the smallest size up and writing stops at the
    // first failure.
    for (const auto& [size, image] : halved)
        if (!write(folder, "selvarine-librarian-" + juce::String(size), image))
            return false;
    return true;
}

int main(int argc, char* argv[])
{
    // JUCE's GUI framework stays initialised for the whole run, covering all drawing and PNG
    // writing.
    const juce::ScopedJuceInitialiser_GUI framework;
    const auto folder = argc > 1 ? juce::File::getCurrentWorkingDirectory().getChildFile(argv[1])
                                 : juce::File::getCurrentWorkingDirectory().getChildFile("resources/images");
    // Creating the folder also succeeds when it already exists, so only a real failure ends the
    // run.
    if (!folder.createDirectory())
    {
        std::fprintf(stderr, "cannot create %s\n", folder.getFullPathName().toRawUTF8());
        return 1;
    }

    // Each entry pairs a file name with a function that draws on demand, so each image is drawn
    // just before it is written and not kept afterwards.
    std::vector<std::pair<juce::String, std::function<Image()>>> images{
        {"ApplicationIcon", applicationIcon},
        {"BackgroundLight", [] { return backgroundTexture(false); }},
        {"BackgroundDark", [] { return backgroundTexture(true); }},
        {"HeaderLogoLight", [] { return headerLogo(false); }},
        {"HeaderLogoDark", [] { return headerLogo(true); }},
        {"HeaderDisplayFrame", displayFrame},
        {"ButtonUnlit", [] { return buttonImage(false); }},
        {"ButtonLit", [] { return buttonImage(true); }},
        {"TuningDecorationLight", [] { return tuningDecoration(false); }},
        {"TuningDecorationDark", [] { return tuningDecoration(true); }},
        {"TuningEditorLight", [] { return tuningEditorPicture(false); }},
        {"TuningEditorDark", [] { return tuningEditorPicture(true); }},
        {"FavoritesPaneLight", [] { return favoritesTexture(false); }},
        {"FavoritesPaneDark", [] { return favoritesTexture(true); }},
        {"FavoritePadNormal", [] { return favoritePad(false); }},
        {"FavoritePadLit", [] { return favoritePad(true); }},
        {"AboutPicture", aboutPicture},
        {"OctaveBlock", [] { return octaveBlock(12); }},
        {"OctaveBlockShort", [] { return octaveBlock(8); }},
        {"NoteHighlight127", [] { return noteHighlight(7, 8); }},
        {"NoteHighlightEmpty", [] { return Image(Image::ARGB, 42, 16, true); }},
    };
    // Twenty-four more entries: a key highlight and a full-octave note highlight for each pitch
    // class 0 to 11.
    for (int c = 0; c < 12; ++c)
    {
        images.emplace_back("KeyHighlight" + juce::String(c), [c] { return keyHighlight(c); });
        images.emplace_back("NoteHighlight" + juce::String(c), [c] { return noteHighlight(c, 12); });
    }

    // The first failed write ends the run with 1, leaving the files written so far in place.
    for (const auto& [name, draw] : images)
        if (!write(folder, name, draw()))
            return 1;

    // An optional second argument chooses the icon folder, relative to the current folder.
    const auto icons = argc > 2 ? juce::File::getCurrentWorkingDirectory().getChildFile(argv[2])
                                : juce::File::getCurrentWorkingDirectory().getChildFile("packaging/icons");
    if (!icons.createDirectory() || !writeIconSizes(icons))
        return 1;
    // The count covers only the list above, not the icon sizes.
    std::printf("%d images written to %s\n", static_cast<int>(images.size()),
                folder.getFullPathName().toRawUTF8());
    return 0;
}
