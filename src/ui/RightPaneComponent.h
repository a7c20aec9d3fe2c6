#pragma once

#include "ui/FavoriteEditComponent.h"
#include "ui/RightPanePageModel.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace ui
{

// The bottom part of the program tab: a viewport without scroll bars showing
// the page of the page model.
class RightPaneComponent : public juce::Component, public RightPanePageModelObserver
{
public:
    RightPaneComponent();
    ~RightPaneComponent() override;

    const juce::Viewport& getViewport() const { return viewport; }

    void resized() override;
    void rightPanePageChanged() override { showPage(); }

private:
    void showPage();

    FavoriteEditComponent favorites;
    juce::Viewport viewport{"Right Pane Content"};
};

} // namespace ui
