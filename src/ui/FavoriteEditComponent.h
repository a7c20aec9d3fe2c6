#pragma once

#include "ui/FavoriteDisplayComponent.h"

#include <array>
#include <memory>

namespace ui
{

// The favorites pane: eight pads in a row on the textured background of the scheme.
class FavoriteEditComponent : public juce::Component
{
public:
    static constexpr int width = 2160;
    static constexpr int height = 160;

    FavoriteEditComponent();

    void paint(juce::Graphics&) override;
    void resized() override;

private:
    // Made when the scheme's background is first painted.
    std::unique_ptr<juce::Drawable> backgrounds[2];
    std::array<std::unique_ptr<FavoriteDisplayComponent>, 8> pads;
};

} // namespace ui
