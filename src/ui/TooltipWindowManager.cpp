#include "ui/TooltipWindowManager.h"

namespace x58147_ui
{

void TooltipWindowManager::createTooltipWindow()
{
    if (tooltipWindow == nullptr)
        tooltipWindow = std::make_unique<juce::TooltipWindow>();
}

} // namespace x58147_ui
