#pragma once

#include "data/DataChangeBroadcaster.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// One favorite pad: shows the number and name of the program its slot points
// at, takes programs dragged from the list and other pads, and drags its slot.
class FavoriteDisplayComponent : public juce::Component,
                                 public juce::DragAndDropTarget,
                                 public data::DataChangeObserver
{
public:
    static constexpr int width = 86;
    static constexpr int height = 80;
    // A drag starts once the mouse moved this far from where it entered (both directions summed).
    static constexpr int dragThreshold = 5;

    FavoriteDisplayComponent(int bank, int slot);
    ~FavoriteDisplayComponent() override;

    const juce::String& getNumberText() const { return numberText; }
    const juce::String& getNameText() const { return nameText; }

    // Re-reads the slot and its program; repaints when something changed.
    void refresh();

    void paint(juce::Graphics&) override;
    void mouseEnter(const juce::MouseEvent&) override;
    void mouseExit(const juce::MouseEvent&) override;
    void mouseDown(const juce::MouseEvent&) override;
    void mouseDrag(const juce::MouseEvent&) override;

    bool isInterestedInDragSource(const SourceDetails&) override;
    void itemDragEnter(const SourceDetails&) override;
    void itemDragMove(const SourceDetails&) override {}
    void itemDragExit(const SourceDetails&) override;
    void itemDropped(const SourceDetails&) override;

    void dataChanged() override { refresh(); }

private:
    void setDropHighlight(bool on);

    const int bank;
    const int slot;
    bool hovered = false;
    bool dropHighlight = false;
    bool dragStarted = false;
    juce::Point<int> dragOrigin;
    juce::String nameText;
    int programNumber = -1;
    juce::String numberText;
};

} // namespace ui
