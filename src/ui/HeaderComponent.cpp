/*
 * Builds the header strip. It holds the program name display at fixed coordinates and four image
 * buttons placed from a table and bound to application commands. paint draws the logo and a frame
 * behind and around the display. The component listens to three singletons from construction to
 * destruction, and two of their notifications refresh the display text.
 */
#include "ui/HeaderComponent.h"

#include "ui/ApplicationCommandIds.h"
#include "ui/ApplicationCommandsHook.h"
#include "ui/BuiltInImages.h"
#include "ui/ConnectionStatusText.h"
#include "ui/DefaultLookAndFeel.h"
#include "ui/FontLibrary.h"

namespace ui
{

namespace
{

// One header button: its untranslated label, its top-left corner in header coordinates, and the
// command it triggers.
struct ButtonPlacement
{
    const char* text;
    int x;
    int y;
    int command;
};

const ButtonPlacement placements[] = {
    {"Write PROG", 566, 7, midiWriteProgram},
    {"Write ALL", 658, 7, midiWriteLibrary},
    {"Receive PROG", 566, 37, midiReceiveProgram},
    {"Receive ALL", 658, 37, midiReceiveLibrary},
};

} // namespace

HeaderComponent::HeaderComponent()
{
    addAndMakeVisible(display);
    display.setBounds(304, 14, 204, 40);

    const auto unlit = ui::BuiltInImages::get("ButtonUnlit");
    const auto lit = ui::BuiltInImages::get("ButtonLit");
    const juce::Colour overlay(0x25e4e4e4);
    auto* commands = ui::ApplicationCommandsHook::getInstalled();
    // buttons[i] takes placements[i], and both hold four entries. Without installed commands, the
    // buttons are shown but trigger nothing.
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        auto& button = buttons[i];
        const auto& placement = placements[i];
        button.setButtonText(juce::translate(placement.text));
        // The normal and hover states show the unlit image, and the pressed state shows the lit
        // one; hover and pressed add the faint overlay.
        button.setImages(false, true, false, unlit, 1.0f, {}, unlit, 1.0f, overlay, lit, 1.0f, overlay);
        button.setTextFont(FontLibrary::getInstance()->getFont("HeaderModeButton"));
        button.setTextColour(juce::Colours::white);
        button.setBounds(placement.x, placement.y, 80, 24);
        if (commands != nullptr)
            button.setCommandToTrigger(&commands->getCommandManager(), placement.command, true);
        addAndMakeVisible(button);
    }

    data::CurrentProgramData::getInstance()->addListener(this);
    data::DataChangeBroadcaster::getInstance()->addListener(this);
    RightPanePageModel::getInstance()->addListener(this);
}

HeaderComponent::~HeaderComponent()
{
    // Each singleton is looked up without being created, and it is skipped if absent.
    if (auto* model = RightPanePageModel::getInstanceWithoutCreating())
        model->removeListener(this);
    if (auto* broadcaster = data::DataChangeBroadcaster::getInstanceWithoutCreating())
        broadcaster->removeListener(this);
    if (auto* current = data::CurrentProgramData::getInstanceWithoutCreating())
        current->removeListener(this);
}

juce::String HeaderComponent::getTooltip()
{
    // The mouse position and the display's bounds are both in this component's coordinates. An
    // empty string means no tooltip.
    return display.getBounds().contains(getMouseXYRelative()) ? ConnectionStatusText::describe()
                                                              : juce::String();
}

void HeaderComponent::paint(juce::Graphics& g)
{
    const auto logo = ui::BuiltInImages::getForScheme("HeaderLogo", DefaultLookAndFeel::isDarkScheme());
    g.drawImage(logo, juce::Rectangle<float>(20.0f, 8.0f, 240.0f, 52.0f), juce::RectanglePlacement::centred);
    g.setColour(juce::Colours::black);
    // The black area starts 4 pixels left of and 2 above the display's corner (304,14). The frame
    // is drawn after it, so it lies over both.
    g.fillRect(300, 12, 212, 42);
    g.drawImage(BuiltInImages::get("HeaderDisplayFrame"), juce::Rectangle<float>(274.0f, 8.0f, 264.0f, 52.0f),
                juce::RectanglePlacement::stretchToFit);
}

} // namespace ui
