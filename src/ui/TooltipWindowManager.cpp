#include "ui/TooltipWindowManager.h"

namespace ui
{

void TooltipWindowManager::createTooltipWindow()
{
    // Repeated calls keep the existing window instead of creating another.
    if (tooltipWindow == nullptr)
        tooltipWindow = std::make_unique<juce::TooltipWindow>();
}

} // namespace ui
