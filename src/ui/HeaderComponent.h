#pragma once

#include "data/CurrentProgramData.h"
#include "data/DataChangeBroadcaster.h"
#include "ui/ImageTextButton.h"
#include "ui/ProgramNameDisplayComponent.h"
#include "ui/RightPanePageModel.h"

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// The strip above the tabs: the logo, the current program display and the
// four buttons that receive and write programs and the library.
class HeaderComponent : public juce::Component,
                        public data::CurrentProgramDataObserver,
                        public data::DataChangeObserver,
                        public RightPanePageModelObserver,
                        public juce::TooltipClient
{
public:
    static constexpr int height = 70;

    HeaderComponent();
    ~HeaderComponent() override;

    const ProgramNameDisplayComponent& getDisplay() const { return display; }
    ImageTextButton& getButton(int index) { return buttons[static_cast<size_t>(index)]; }

    void paint(juce::Graphics&) override;
    // Over the program display (which lets the mouse through): the synthesizer and ports in use.
    juce::String getTooltip() override;

    void currentProgramDataChanged() override { display.updateText(); }
    void dataChanged() override { display.updateText(); }
    void rightPanePageChanged() override {}

private:
    ProgramNameDisplayComponent display;
    std::array<ImageTextButton, 4> buttons;
};

} // namespace ui
