/*
 * Draws the table's scroll bars, arrow buttons and header strip. Each call reads
 * DefaultLookAndFeel::isDarkScheme, so a scheme change shows at the next repaint without replacing
 * this object. A scroll bar is painted in layers: the background, a shaded slot, the thumb, a
 * shadow over the far half of the thumb, and a thin outline.
 */
#include "ui/ProgramListLookAndFeel.h"

#include "ui/DefaultLookAndFeel.h"

namespace ui
{

using juce::Colour;

void ProgramListLookAndFeel::drawScrollbar(juce::Graphics& g, juce::ScrollBar& scrollbar, int x, int y,
                                           int width, int height, bool isScrollbarVertical,
                                           int thumbStartPosition, int thumbSize, bool, bool)
{
    const auto dark = DefaultLookAndFeel::isDarkScheme();
    g.fillAll(Colour(dark ? 0xff111111 : 0xff222222));

    // Bars thicker than 15 px get a 1 px slot inset, and the thumb is inset one more. A 16 px wide
    // bar gives 1 and 2.
    const auto slotIndent = juce::jmin(width, height) > 15 ? 1.0f : 0.0f;
    const auto thumbIndent = slotIndent + 1.0f;
    const auto area = juce::Rectangle<int>(x, y, width, height).toFloat();
    const auto slot = area.reduced(slotIndent);
    const auto across = isScrollbarVertical ? slot.getWidth() : slot.getHeight();

    juce::Path slotPath;
    // A corner radius of half the cross size makes the slot's ends semicircles.
    slotPath.addRoundedRectangle(slot, across * 0.5f);
    juce::Path thumbPath;
    // With thumbSize 0 the thumb path stays empty, so the fills and stroke below draw no thumb.
    if (thumbSize > 0)
    {
        // The thumb spans the bar's full cross size, runs along the axis from thumbStartPosition,
        // and is inset afterwards.
        const auto thumb = isScrollbarVertical
                               ? juce::Rectangle<float>(area.getX(), static_cast<float>(thumbStartPosition),
                                                        area.getWidth(), static_cast<float>(thumbSize))
                               : juce::Rectangle<float>(static_cast<float>(thumbStartPosition), area.getY(),
                                                        static_cast<float>(thumbSize), area.getHeight());
        const auto inner = thumb.reduced(thumbIndent);
        thumbPath.addRoundedRectangle(inner,
                                      (isScrollbarVertical ? inner.getWidth() : inner.getHeight()) * 0.5f);
    }

    // The slot shades across the bar, the thumb's far half a little darker.
    const auto start = area.getTopLeft();
    // The gradients run across the bar, not along it. For a vertical bar 16 px wide at x 0, the
    // slot shades from x 0 to 11.2 and the far shadow from 9.6 to 16.
    const auto slotEnd = isScrollbarVertical
                             ? juce::Point<float>(area.getX() + area.getWidth() * 0.7f, area.getY())
                             : juce::Point<float>(area.getX(), area.getY() + area.getHeight() * 0.7f);
    const auto farStart = isScrollbarVertical
                              ? juce::Point<float>(area.getX() + area.getWidth() * 0.6f, area.getY())
                              : juce::Point<float>(area.getX(), area.getY() + area.getHeight() * 0.6f);
    const auto farEnd = isScrollbarVertical ? juce::Point<float>(area.getRight(), area.getY())
                                            : juce::Point<float>(area.getX(), area.getBottom());

    const auto thumbColour = scrollbar.findColour(juce::ScrollBar::thumbColourId);
    Colour track1, track2;
    // A track colour set on the bar or on this look and feel is used flat. Otherwise it is derived
    // from the thumb colour: flat and lighter when dark, darker at the near edge when light.
    if (scrollbar.isColourSpecified(juce::ScrollBar::trackColourId) ||
        isColourSpecified(juce::ScrollBar::trackColourId))
    {
        track1 = track2 = scrollbar.findColour(juce::ScrollBar::trackColourId);
    }
    else if (dark)
    {
        track1 = track2 = thumbColour.overlaidWith(Colour(0x22ffffff));
    }
    else
    {
        track1 = thumbColour.overlaidWith(Colour(0x44000000));
        track2 = thumbColour.overlaidWith(Colour(0x19000000));
    }

    g.setGradientFill(juce::ColourGradient(track1, start, track2, slotEnd, false));
    g.fillPath(slotPath);
    // A second pass darkens the slot's far side.
    g.setGradientFill(
        juce::ColourGradient(juce::Colours::transparentBlack, farStart, Colour(0x19000000), farEnd, false));
    g.fillPath(slotPath);

    g.setColour(thumbColour);
    g.fillPath(thumbPath);
    {
        // The saved state restores the clip after the block, so the outline below is not cut to
        // half.
        const juce::Graphics::ScopedSaveState state(g);
        if (isScrollbarVertical)
            g.reduceClipRegion(x + width / 2, y, width, height);
        else
            g.reduceClipRegion(x, y + height / 2, width, height);
        g.setGradientFill(juce::ColourGradient(Colour(0x10000000), farStart, juce::Colours::transparentBlack,
                                               farEnd, false));
        g.fillPath(thumbPath);
    }
    g.setColour(Colour(0x4c000000));
    g.strokePath(thumbPath, juce::PathStrokeType(0.4f));
}

void ProgramListLookAndFeel::drawScrollbarButton(juce::Graphics& g, juce::ScrollBar&, int width, int height,
                                                 int buttonDirection, bool, bool, bool isButtonDown)
{
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    juce::Path arrow;
    // Directions 0, 1 and 2 are up, right and down, and any other value draws a left arrow. Each
    // triangle's apex points that way.
    switch (buttonDirection)
    {
    case 0:
        arrow.addTriangle(w * 0.5f, h * 0.2f, w * 0.1f, h * 0.7f, w * 0.9f, h * 0.7f);
        break;
    case 1:
        arrow.addTriangle(w * 0.8f, h * 0.5f, w * 0.3f, h * 0.1f, w * 0.3f, h * 0.9f);
        break;
    case 2:
        arrow.addTriangle(w * 0.5f, h * 0.8f, w * 0.1f, h * 0.3f, w * 0.9f, h * 0.3f);
        break;
    default:
        arrow.addTriangle(w * 0.2f, h * 0.5f, w * 0.7f, h * 0.1f, w * 0.7f, h * 0.9f);
        break;
    }
    const auto fill = Colour(DefaultLookAndFeel::isDarkScheme() ? 0xff333333 : 0xff444444);
    // A pressed button is drawn in a contrasting shade of the fill.
    g.setColour(isButtonDown ? fill.contrasting(0.2f) : fill);
    g.fillPath(arrow);
    g.setColour(Colour(0x80888888));
    g.strokePath(arrow, juce::PathStrokeType(0.5f));
}

void ProgramListLookAndFeel::drawTableHeaderBackground(juce::Graphics& g, juce::TableHeaderComponent&)
{
    // The header strip is darker in the dark scheme.
    g.fillAll(Colour(DefaultLookAndFeel::isDarkScheme() ? 0xff111111 : 0xff3f3f3f));
}

} // namespace ui
