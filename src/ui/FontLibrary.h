#pragma once

#include "base/Singleton.h"

#include <array>
#include <juce_events/juce_events.h>
#include <juce_graphics/juce_graphics.h>
#include <map>

namespace ui
{

// The named fonts of the user interface, all in one typeface. Keys not in the
// table give the default font.
class FontLibrary : public base::Singleton<FontLibrary>, public juce::DeletedAtShutdown
{
public:
    const juce::String& getFontName() const { return fontName; }
    void setFontName(const juce::String& name) { fontName = name; }

    const juce::Font& getDefaultFont() const { return defaultFont; }
    void setDefaultFont(const juce::Font& font) { defaultFont = font; }

    // Small to large: 12, 14, 16, 18, 20, 22.
    const std::array<float, 6>& getSizeSteps() const { return sizeSteps; }
    float getMediumSize() const { return sizeSteps[2]; }

    juce::Font getFont(const juce::String& key) const;

    // A font of the typeface with the line height the interface was laid out with, whichever
    // framework version draws it.
    static juce::Font make(const juce::String& typeface, float height, int style = juce::Font::plain);
    // The width of the text set in the font, in pixels.
    static float textWidth(const juce::Font& font, const juce::String& text);
    // The text with each control character shown as "?". A received or loaded program name may hold
    // them, and the framework 8's text shaping reads past its buffers on some of them.
    static juce::String printable(const juce::String& text);

    // Keeps the first font added under a key.
    void addFont(const juce::String& key, const juce::Font& font);

    // Adds the user interface's named fonts, all in the font name.
    void buildTable();

    // The ten program and preset list fonts become this high.
    void setListFontHeight(int height);

private:
    juce::String fontName{"Arial Unicode MS"};
    juce::Font defaultFont = make(fontName, 18.0f);
    const std::array<float, 6> sizeSteps{12.0f, 14.0f, 16.0f, 18.0f, 20.0f, 22.0f};
    std::map<juce::String, juce::Font> table;
};

} // namespace ui
