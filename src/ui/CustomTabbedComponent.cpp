/*
 * Places the tabs at the top and hands each new current tab's index and name to the
 * SelectedTabStatus singleton.
 */
#include "ui/CustomTabbedComponent.h"

#include "ui/SelectedTabStatus.h"

namespace ui
{

CustomTabbedComponent::CustomTabbedComponent() : juce::TabbedComponent(juce::TabbedButtonBar::TabsAtTop) {}

void CustomTabbedComponent::currentTabChanged(int newCurrentTabIndex, const juce::String& newCurrentTabName)
{
    SelectedTabStatus::getInstance()->setSelectedTab(newCurrentTabIndex, newCurrentTabName);
}

} // namespace ui
