#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// The look of every window and dialog: the named fonts, the menu bar and the
// two colour schemes. Member code 8 (the connected synthesizer) is dark,
// everything else light.
class DefaultLookAndFeel : public juce::LookAndFeel_V3
{
public:
    static constexpr int darkMemberCode = 8;
    static constexpr juce::uint32 currentTabMarkColour = 0xffd02020;

    // Applies the scheme of the MIDI device manager's member code.
    DefaultLookAndFeel();

    static bool isDarkScheme();
    // The background of the preset and History windows in the scheme in use.
    static juce::Colour windowBackground();
    void applyColourScheme();
    // Switching to light leaves the colours only the dark scheme sets.
    void applyColourScheme(bool dark);
    // The light colours over the framework's defaults, whatever was set before:
    // for a face that is white in both schemes.
    void applyLightSchemeOnly();

    juce::Font getTabButtonFont(juce::TabBarButton&, float height) override;
    // The framework's tab with a bar across the top of the current one.
    void drawTabButton(juce::TabBarButton&, juce::Graphics&, bool isMouseOver, bool isMouseDown) override;
    juce::Font getAlertWindowFont() override;
    juce::Font getAlertWindowMessageFont() override;
    juce::Font getAlertWindowTitleFont() override;
    juce::Font getLabelFont(juce::Label&) override;
    juce::Font getTextButtonFont(juce::TextButton&, int buttonHeight) override;
    juce::Font getPopupMenuFont() override;
    void drawPopupMenuBackground(juce::Graphics&, int width, int height) override;
    // The framework's items, with room between a shortcut and the menu's right edge.
    void getIdealPopupMenuItemSize(const juce::String& text, bool isSeparator, int standardMenuItemHeight,
                                   int& idealWidth, int& idealHeight) override;
    void drawPopupMenuItem(juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                           bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                           const juce::String& shortcutKeyText, const juce::Drawable* icon,
                           const juce::Colour* textColour) override;
    void drawMenuBarBackground(juce::Graphics&, int width, int height, bool isMouseOverBar,
                               juce::MenuBarComponent&) override;
    int getDefaultMenuBarHeight() override { return 20; }
    int getMenuBarItemWidth(juce::MenuBarComponent&, int itemIndex, const juce::String& itemText) override;
    juce::Font getMenuBarFont(juce::MenuBarComponent&, int itemIndex, const juce::String& itemText) override;
    void drawMenuBarItem(juce::Graphics&, int width, int height, int itemIndex, const juce::String& itemText,
                         bool isMouseOverItem, bool isMenuOpen, bool isMouseOverBar,
                         juce::MenuBarComponent&) override;
    void drawTreeviewPlusMinusBox(juce::Graphics&, const juce::Rectangle<float>& area,
                                  juce::Colour backgroundColour, bool isOpen, bool isMouseOver) override;
    bool areLinesDrawnForTreeView(juce::TreeView&) override { return true; }
};

} // namespace ui
