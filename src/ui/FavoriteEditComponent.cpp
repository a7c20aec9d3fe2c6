/*
 * A pane of bank 0's favorite pads, one per element of pads, laid out in a row over a background
 * for the current colour scheme.
 */
#include "ui/FavoriteEditComponent.h"

#include "ui/BuiltInImages.h"
#include "ui/DefaultLookAndFeel.h"
#include "ui/PanelArtwork.h"

namespace ui
{

FavoriteEditComponent::FavoriteEditComponent()
{
    setName("FavoriteEdit");
    for (int slot = 0; slot < static_cast<int>(pads.size()); ++slot)
    {
        pads[static_cast<size_t>(slot)] = std::make_unique<FavoriteDisplayComponent>(0, slot);
        addAndMakeVisible(*pads[static_cast<size_t>(slot)]);
    }
    setSize(width, height);
}

void FavoriteEditComponent::paint(juce::Graphics& g)
{
    // 0 or 1, used to index backgrounds.
    const auto dark = DefaultLookAndFeel::isDarkScheme() ? 1 : 0;
    // When drawing enlarged, the texture is scaled to fill the component and painted by
    // PanelArtwork instead of the image.
    if (PanelArtwork::isEnlarged(g))
    {
        g.addTransform(juce::AffineTransform::scale(
            static_cast<float>(getWidth()) / PanelArtwork::favoritesTextureWidth,
            static_cast<float>(getHeight()) / PanelArtwork::favoritesTextureHeight));
        PanelArtwork::paintFavoritesTexture(g, dark != 0);
        return;
    }
    // Each scheme's image is loaded on first use and kept, so switching schemes back reuses it.
    auto& background = backgrounds[dark];
    if (background == nullptr)
        background =
            std::make_unique<juce::DrawableImage>(BuiltInImages::getForScheme("FavoritesPane", dark != 0));
    background->drawWithin(g, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit, 1.0f);
}

void FavoriteEditComponent::resized()
{
    // Pads sit 99.5 pixels apart and x is truncated per pad, so the first pads land at 20, 119,
    // 219 and 318.
    auto x = 20.0f;
    for (auto& pad : pads)
    {
        pad->setBounds(static_cast<int>(x), 20, FavoriteDisplayComponent::width,
                       FavoriteDisplayComponent::height);
        x += static_cast<float>(FavoriteDisplayComponent::width) + 13.5f;
    }
}

} // namespace ui
