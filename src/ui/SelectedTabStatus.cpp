/*
 * Stores the tab, then asks for an asynchronous notification of the observers.
 */
#include "ui/SelectedTabStatus.h"

namespace ui
{

void SelectedTabStatus::setSelectedTab(int index, const juce::String& name)
{
    tabIndex = index;
    tabName = name;
    triggerAsyncUpdate();
}

} // namespace ui
