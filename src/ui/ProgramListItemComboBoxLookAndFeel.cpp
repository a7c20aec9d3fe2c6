/*
 * Fixes the pop-up menu colours for one scheme in the constructor. Both the box and its menu use
 * the font that FontLibrary names "ProgramListScaleSet". Because the dark flag never changes, a
 * scheme change means building a new instance.
 */
#include "ui/ProgramListItemComboBoxLookAndFeel.h"

#include "ui/FontLibrary.h"

namespace ui
{

ProgramListItemComboBoxLookAndFeel::ProgramListItemComboBoxLookAndFeel(bool dark) : dark(dark)
{
    using juce::PopupMenu;
    const juce::Colour text(dark ? 0xffd3d3d3 : 0xff000000);
    setColour(PopupMenu::backgroundColourId, juce::Colour(dark ? 0xff333333 : 0xffffffff));
    setColour(PopupMenu::textColourId, text);
    setColour(PopupMenu::headerTextColourId, text);
    setColour(PopupMenu::highlightedBackgroundColourId, juce::Colour(dark ? 0xff666666 : 0xffd3d3d3));
    setColour(PopupMenu::highlightedTextColourId, dark ? juce::Colours::white : juce::Colours::black);
}

juce::Font ProgramListItemComboBoxLookAndFeel::getComboBoxFont(juce::ComboBox&)
{
    return FontLibrary::getInstance()->getFont("ProgramListScaleSet");
}

juce::Font ProgramListItemComboBoxLookAndFeel::getPopupMenuFont()
{
    return FontLibrary::getInstance()->getFont("ProgramListScaleSet");
}

} // namespace ui
