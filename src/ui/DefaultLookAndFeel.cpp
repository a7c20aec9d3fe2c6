/*
 * Styles the application's widgets: colours come from a table holding a dark and a light value per
 * colour id, fonts come from FontLibrary by key, and tabs, popup menus and the menu bar get custom
 * drawing. The dark scheme is chosen when the device manager's member code equals darkMemberCode.
 * Menu and menu bar painting asks isDarkScheme on every draw, so those follow the device without
 * the colours being reapplied. applyColourScheme writes the table's values for one scheme, while
 * applyLightSchemeOnly writes every table id, falling back to LookAndFeel_V3 defaults.
 */
#include "ui/DefaultLookAndFeel.h"

#include "base/CurrentLanguageModel.h"
#include "midi/device/MidiDeviceManager.h"
#include "ui/FontLibrary.h"

namespace ui
{

namespace
{

// Looks up the font by key in the FontLibrary singleton.
juce::Font font(const char* key)
{
    return FontLibrary::getInstance()->getFont(key);
}

struct SchemeColour
{
    int id;
    juce::uint32 dark;
    juce::uint32 light; // 0: the light scheme leaves the id alone
};

using juce::ComboBox;
using juce::GroupComponent;
using juce::Label;
using juce::PopupMenu;
using juce::ProgressBar;
using juce::Slider;
using juce::TextButton;
using juce::TextEditor;
using juce::ToggleButton;
using juce::TreeView;

// Values are ARGB with alpha in the top byte; for example 0x99999999 is a grey at alpha 0x99, 153
// of 255, so it shows partly through. No dark value is 0, so the dark scheme writes every id.
const SchemeColour schemeColours[] = {
    {PopupMenu::backgroundColourId, 0xff333333, 0x99999999},
    {PopupMenu::textColourId, 0xffd3d3d3, 0},
    {PopupMenu::headerTextColourId, 0xffd3d3d3, 0xff000000},
    {PopupMenu::highlightedBackgroundColourId, 0xff666666, 0x99aaaaaa},
    {PopupMenu::highlightedTextColourId, 0xffffffff, 0xff000000},
    {ToggleButton::textColourId, 0xffd3d3d3, 0xff000000},
    {ToggleButton::tickColourId, 0xff000000, 0xff000000},
    {ToggleButton::tickDisabledColourId, 0xffd3d3d3, 0xffffffff},
    {TextButton::buttonColourId, 0x49666666, 0x99999999},
    {TextButton::buttonOnColourId, 0x69999999, 0x99dddddd},
    {TextButton::textColourOffId, 0xffffffff, 0xff000000},
    {TextButton::textColourOnId, 0xffffffff, 0xff000000},
    {ProgressBar::backgroundColourId, 0xff333333, 0x99999999},
    {ProgressBar::foregroundColourId, 0xff666666, 0x99aaaaaa},
    {TextEditor::backgroundColourId, 0xff333333, 0xffffffff},
    {TextEditor::textColourId, 0xffd3d3d3, 0xff000000},
    {TextEditor::highlightColourId, 0xff111111, 0},
    {TextEditor::highlightedTextColourId, 0xffffffff, 0},
    {TextEditor::outlineColourId, 0xff333333, 0},
    {TextEditor::focusedOutlineColourId, 0xff333333, 0xffffffff},
    {TextEditor::shadowColourId, 0xff333333, 0},
    {Slider::backgroundColourId, 0xff333333, 0xffffffff},
    {Slider::thumbColourId, 0xff666666, 0x99aaaaaa},
    {Slider::trackColourId, 0xff666666, 0x99aaaaaa},
    {Slider::textBoxTextColourId, 0xffd3d3d3, 0xff000000},
    {Label::textColourId, 0xffffffff, 0xff000000},
    {ComboBox::backgroundColourId, 0xff111111, 0xffffffff},
    {ComboBox::textColourId, 0xffd3d3d3, 0xff000000},
    {ComboBox::outlineColourId, 0xff111111, 0xff000000},
    {ComboBox::buttonColourId, 0xff111111, 0xffd3d3d3},
    {ComboBox::arrowColourId, 0xff333333, 0xff000000},
    {TreeView::backgroundColourId, 0xff111111, 0xff111111},
    {TreeView::linesColourId, 0xffd3d3d3, 0xffffffff},
    {TreeView::dragAndDropIndicatorColourId, 0xff333333, 0xff333333},
    {TreeView::selectedItemBackgroundColourId, 0xff333333, 0xff333333},
    {TreeView::oddItemsColourId, 0xff111111, 0xff111111},
    {TreeView::evenItemsColourId, 0xff111111, 0xff111111},
    {GroupComponent::outlineColourId, 0xff666666, 0xff8e989b},
    {GroupComponent::textColourId, 0xff999999, 0xff000000},
};

} // namespace

DefaultLookAndFeel::DefaultLookAndFeel()
{
    applyColourScheme();
}

bool DefaultLookAndFeel::isDarkScheme()
{
    // Any other code, including the negative one left when no synthesizer answered the inquiry,
    // gives the light scheme.
    return midi::MidiDeviceManager::getInstance()->getMemberCode() == darkMemberCode;
}

juce::Colour DefaultLookAndFeel::windowBackground()
{
    return juce::Colour(isDarkScheme() ? 0xff111111 : 0xffffffff);
}

void DefaultLookAndFeel::applyColourScheme()
{
    // Reads the scheme at call time; call it again after the device changes to re-colour widgets
    // that read the table.
    applyColourScheme(isDarkScheme());
}

void DefaultLookAndFeel::applyColourScheme(bool dark)
{
    for (const auto& entry : schemeColours)
    {
        // Skipping zeros means those ids keep their previous colour: after a dark pass,
        // applyColourScheme(false) leaves PopupMenu::textColourId at 0xffd3d3d3, which
        // applyLightSchemeOnly resets.
        const auto value = dark ? entry.dark : entry.light;
        if (value != 0)
            setColour(entry.id, juce::Colour(value));
    }
}

void DefaultLookAndFeel::applyLightSchemeOnly()
{
    // A fresh LookAndFeel_V3 supplies the framework default for every id whose light value is 0,
    // so every table id is written.
    const juce::LookAndFeel_V3 defaults;
    for (const auto& entry : schemeColours)
        setColour(entry.id, entry.light != 0 ? juce::Colour(entry.light) : defaults.findColour(entry.id));
}

juce::Font DefaultLookAndFeel::getTabButtonFont(juce::TabBarButton&, float)
{
    return font("TabButton");
}

void DefaultLookAndFeel::drawTabButton(juce::TabBarButton& button, juce::Graphics& g, bool isMouseOver,
                                       bool isMouseDown)
{
    // Draws the standard tab first, then a 3-pixel bar across the top of the front tab's active
    // area.
    juce::LookAndFeel_V3::drawTabButton(button, g, isMouseOver, isMouseDown);
    if (button.isFrontTab())
    {
        g.setColour(juce::Colour(currentTabMarkColour));
        g.fillRect(button.getActiveArea().withHeight(3));
    }
}

juce::Font DefaultLookAndFeel::getAlertWindowFont()
{
    return font("AlertWindow");
}

juce::Font DefaultLookAndFeel::getAlertWindowMessageFont()
{
    return font("AlertWindowMessage");
}

juce::Font DefaultLookAndFeel::getAlertWindowTitleFont()
{
    return font("AlertWindowTitle");
}

juce::Font DefaultLookAndFeel::getLabelFont(juce::Label&)
{
    // Not a key of the table: labels take the default font.
    return font("juce::Label");
}

juce::Font DefaultLookAndFeel::getTextButtonFont(juce::TextButton&, int)
{
    return font("TextButton");
}

juce::Font DefaultLookAndFeel::getPopupMenuFont()
{
    return font("PopupMenu");
}

void DefaultLookAndFeel::drawPopupMenuBackground(juce::Graphics& g, int, int)
{
    // Dark popups use the table's dark popup background; light popups paint opaque white instead
    // of the table's translucent grey.
    g.fillAll(isDarkScheme() ? juce::Colour(0xff333333) : juce::Colours::white);
}

namespace
{
// As far from the right edge as an item's text is from the left edge's tick column.
constexpr int popupMenuRightMargin = 12;
} // namespace

void DefaultLookAndFeel::getIdealPopupMenuItemSize(const juce::String& text, bool isSeparator,
                                                   int standardMenuItemHeight, int& idealWidth,
                                                   int& idealHeight)
{
    // Adds the same margin that drawPopupMenuItem trims off, so the framework still gets the width
    // it measured for the text.
    juce::LookAndFeel_V3::getIdealPopupMenuItemSize(text, isSeparator, standardMenuItemHeight, idealWidth,
                                                    idealHeight);
    // Separators keep the framework's size and are drawn over the whole area below.
    if (!isSeparator)
        idealWidth += popupMenuRightMargin;
}

void DefaultLookAndFeel::drawPopupMenuItem(juce::Graphics& g, const juce::Rectangle<int>& area,
                                           bool isSeparator, bool isActive, bool isHighlighted, bool isTicked,
                                           bool hasSubMenu, const juce::String& text,
                                           const juce::String& shortcutKeyText, const juce::Drawable* icon,
                                           const juce::Colour* textColour)
{
    auto itemArea = area;
    if (!isSeparator)
    {
        // The highlight still spans the whole item; the framework draws the rest short of the margin.
        if (isHighlighted)
        {
            // Uses this look and feel's highlight colour, inset 1 pixel on each side, over the
            // untrimmed area.
            g.setColour(findColour(juce::PopupMenu::highlightedBackgroundColourId));
            g.fillRect(area.reduced(1));
        }
        // Example: a 200-pixel item leaves 188 pixels for the framework's drawing.
        itemArea = area.withTrimmedRight(popupMenuRightMargin);
    }
    juce::LookAndFeel_V3::drawPopupMenuItem(g, itemArea, isSeparator, isActive, isHighlighted, isTicked,
                                            hasSubMenu, text, shortcutKeyText, icon, textColour);
}

void DefaultLookAndFeel::drawMenuBarBackground(juce::Graphics& g, int, int, bool, juce::MenuBarComponent&)
{
    // Dark items repaint their own fill over this; light items draw on it unless their menu is
    // open.
    g.fillAll(juce::Colour(isDarkScheme() ? 0xff222222 : 0xffd3d3d3));
}

int DefaultLookAndFeel::getMenuBarItemWidth(juce::MenuBarComponent&, int itemIndex, const juce::String&)
{
    // Widths are fixed per index and ignore the text: index 0 is 60 in Japanese and 40 otherwise,
    // index 2 is 80, index 3 is 50, and any other index, 1 included, is 40.
    switch (itemIndex)
    {
    case 0:
        return base::CurrentLanguageModel::getInstance()->getLanguage() ==
                       base::CurrentLanguageModel::languageJapanese
                   ? 60
                   : 40;
    case 2:
        return 80;
    case 3:
        return 50;
    default:
        return 40;
    }
}

juce::Font DefaultLookAndFeel::getMenuBarFont(juce::MenuBarComponent&, int, const juce::String&)
{
    return font("PopupMenu");
}

void DefaultLookAndFeel::drawMenuBarItem(juce::Graphics& g, int width, int height, int,
                                         const juce::String& itemText, bool, bool isMenuOpen, bool,
                                         juce::MenuBarComponent&)
{
    // Dark: an open menu is 0xff333333 on the 0xff222222 bar. Light: only an open menu gets a
    // fill, 0xff440404 with white text; closed items draw black text on the bar background.
    if (isDarkScheme())
    {
        g.fillAll(juce::Colour(isMenuOpen ? 0xff333333 : 0xff222222));
        g.setColour(juce::Colour(0xffd3d3d3));
    }
    else if (isMenuOpen)
    {
        g.fillAll(juce::Colour(0xff440404));
        g.setColour(juce::Colours::white);
    }
    else
    {
        g.setColour(juce::Colours::black);
    }

    // A name wider than its slot is squeezed, never cut.
    auto itemFont = font("PopupMenu");
    const auto textWidth = FontLibrary::textWidth(itemFont, itemText);
    // Example: text 50 pixels wide in a 40-pixel slot gets horizontal scale 0.8 and fits exactly;
    // text that fits keeps its scale.
    if (textWidth > static_cast<float>(width))
        itemFont.setHorizontalScale(static_cast<float>(width) / textWidth);
    g.setFont(itemFont);
    // false: no ellipsis is added, since the squeeze above already makes the text fit.
    g.drawText(itemText, 0, 0, width, height, juce::Justification::centred, false);
}

void DefaultLookAndFeel::drawTreeviewPlusMinusBox(juce::Graphics& g, const juce::Rectangle<float>& area,
                                                  juce::Colour backgroundColour, bool isOpen,
                                                  bool isMouseOver)
{
    // Calls the LookAndFeel_V2 version directly, skipping any override between it and this class.
    juce::LookAndFeel_V2::drawTreeviewPlusMinusBox(g, area, backgroundColour, isOpen, isMouseOver);
}

} // namespace ui
