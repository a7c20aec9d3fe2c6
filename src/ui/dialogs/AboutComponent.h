#pragma once

#include "ui/dialogs/DialogContentComponent.h"

namespace ui
{

// The about box: the picture, a notice and the version. A click closes it (0).
class AboutComponent : public DialogContentComponent
{
public:
    AboutComponent();

    const juce::Label& getVersionLabel() const { return versionLabel; }

    void paint(juce::Graphics&) override;
    void mouseDown(const juce::MouseEvent&) override { finish(0); }

private:
    juce::Label noticeLabel;
    juce::Label versionLabel;
};

} // namespace ui
