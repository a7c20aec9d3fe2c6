/*
 * Shows the page model's current page in a scroll-less viewport and switches the viewed component
 * whenever the model reports a page change.
 */
#include "ui/RightPaneComponent.h"

namespace ui
{

RightPaneComponent::RightPaneComponent()
{
    setName("RightPane");
    viewport.setScrollBarsShown(false, false);
    addAndMakeVisible(viewport);
    showPage();
    // The page is shown once before listening, so the first page does not wait for a notification.
    RightPanePageModel::getInstance()->addListener(this);
}

RightPaneComponent::~RightPaneComponent()
{
    // Uses the non-creating accessor, so destruction after the model is gone does not recreate it.
    if (auto* model = RightPanePageModel::getInstanceWithoutCreating())
        model->removeListener(this);
}

void RightPaneComponent::resized()
{
    viewport.setBounds(getLocalBounds());
}

void RightPaneComponent::showPage()
{
    // Only page 0 has content.
    viewport.setViewedComponent(RightPanePageModel::getInstance()->getPage() == 0 ? &favorites : nullptr,
                                false);
}

} // namespace ui
