#include "ui/dialogs/DialogContentComponent.h"

namespace ui
{

DialogContentComponent::DialogContentComponent()
{
    setLookAndFeel(&lookAndFeel);
}

DialogContentComponent::~DialogContentComponent()
{
    setLookAndFeel(nullptr);
}

void DialogContentComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(x58147_ui::DefaultLookAndFeel::isDarkScheme() ? 0xff333333 : 0xffffffff));
}

void DialogContentComponent::finish(int dialogResult)
{
    result = dialogResult;
    if (auto* window = findParentComponentOfClass<juce::DialogWindow>())
        window->exitModalState(dialogResult);
}

void DialogContentComponent::addChild(juce::Component& child)
{
    child.setLookAndFeel(&lookAndFeel);
    addAndMakeVisible(child);
}

} // namespace ui
