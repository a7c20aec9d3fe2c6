/*
 * One favorite pad bound to a fixed bank and slot. refresh reads the slot's program number and
 * name from the library, caches their texts and repaints only on change. It runs when the pad is
 * built and on each data change, since the constructor registers with the broadcaster and the
 * destructor unregisters. A drag past the threshold starts a slot drag. A pad dropped here swaps
 * slots, or copies with Ctrl; a program-list drop sets the slot. All edits go through
 * LibraryEdits.
 */
#include "ui/FavoriteDisplayComponent.h"

#include "data/DataCenter.h"
#include "editing/LibraryEdits.h"
#include "ui/BuiltInImages.h"
#include "ui/FavoriteDataDragItem.h"
#include "ui/FontLibrary.h"
#include "ui/ProgramListDragItem.h"

#include <cstdlib>

namespace ui
{

FavoriteDisplayComponent::FavoriteDisplayComponent(int bank, int slot) : bank(bank), slot(slot)
{
    setName("Favorite " + juce::String(bank) + ":" + juce::String(slot));
    setSize(width, height);
    refresh();
    data::DataChangeBroadcaster::getInstance()->addListener(this);
}

FavoriteDisplayComponent::~FavoriteDisplayComponent()
{
    // The broadcaster is looked up without creating it; when there is none there is nothing to
    // unregister from.
    if (auto* broadcaster = data::DataChangeBroadcaster::getInstanceWithoutCreating())
        broadcaster->removeListener(this);
}

void FavoriteDisplayComponent::refresh()
{
    auto& library = data::DataCenter::getInstance()->getLibraryData();
    bool changed = false;
    const auto value = library.getFavoriteData().getFavorite(bank, slot);
    // programNumber starts at -1, so the first refresh builds the number text. Program 0 shows
    // "001" and program 41 shows "042".
    if (value != programNumber)
    {
        programNumber = value;
        numberText = juce::String::formatted("%03d", value + 1);
        changed = true;
    }
    // Out of range, the library prints the diagnostic and gives its spare program.
    const auto name = FontLibrary::printable(library.getProgram(value).getProgramName());
    // Checked on its own, because a program can be renamed while the slot keeps the same number.
    if (name != nameText)
    {
        nameText = name;
        changed = true;
    }
    if (changed)
        repaint();
}

void FavoriteDisplayComponent::paint(juce::Graphics& g)
{
    const auto image = ui::BuiltInImages::get(dropHighlight ? "FavoritePadLit" : "FavoritePadNormal");
    if (image.isValid())
        g.drawImage(image, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
    g.setColour(juce::Colours::white);
    // With the 86-pixel pad width, c is 7, so both 70-pixel text boxes span x 7 to 77.
    const auto c = juce::roundToInt(getWidth() / 2.0) - 36;
    auto* fonts = ui::FontLibrary::getInstance();
    g.setFont(fonts->getFont("FavoriteDisplayNumber"));
    g.drawText(numberText, c, 16, 70, 20, juce::Justification::centred, false);
    g.setFont(fonts->getFont("FavoriteDisplayName"));
    g.drawFittedText(nameText, c, 46, 70, 20, juce::Justification::centred, 1);
}

void FavoriteDisplayComponent::mouseEnter(const juce::MouseEvent& e)
{
    hovered = true;
    repaint();
    // Entering also resets the drag origin, so movement counts from entry until a press resets it.
    dragStarted = false;
    dragOrigin = e.getPosition();
}

void FavoriteDisplayComponent::mouseDown(const juce::MouseEvent& e)
{
    // Counted from the press, so a click never moves far enough to swap pads.
    dragStarted = false;
    dragOrigin = e.getPosition();
}

void FavoriteDisplayComponent::mouseExit(const juce::MouseEvent&)
{
    hovered = false;
    repaint();
}

void FavoriteDisplayComponent::mouseDrag(const juce::MouseEvent& e)
{
    if (dragStarted)
        return;
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor(this);
    // The distance is summed over both axes: 3 right and 2 down reaches the threshold of 5.
    const auto distance = std::abs(e.x - dragOrigin.x) + std::abs(e.y - dragOrigin.y);
    if (container == nullptr || distance < dragThreshold)
        return;
    // The drag has no image and stays within this application's windows.
    container->startDragging(FavoriteDataDragItem::create(bank, slot), this, juce::ScaledImage(), false,
                             nullptr, &e.source);
    // Blocks further drags for the rest of the gesture until the next press or entry.
    dragStarted = true;
}

bool FavoriteDisplayComponent::isInterestedInDragSource(const SourceDetails& details)
{
    std::vector<int> programs;
    // Any program-list drag is accepted; empty lists are filtered out at the drop.
    if (ProgramListDragItem::read(details.description, programs))
        return true;
    int sourceBank = 0;
    int sourceSlot = 0;
    // A pad refuses its own slot, so dropping a pad on itself never highlights it.
    return FavoriteDataDragItem::read(details.description, sourceBank, sourceSlot) &&
           (sourceBank != bank || sourceSlot != slot);
}

void FavoriteDisplayComponent::setDropHighlight(bool on)
{
    dropHighlight = on;
    repaint();
}

void FavoriteDisplayComponent::itemDragEnter(const SourceDetails&)
{
    setDropHighlight(true);
}

void FavoriteDisplayComponent::itemDragExit(const SourceDetails&)
{
    setDropHighlight(false);
}

void FavoriteDisplayComponent::itemDropped(const SourceDetails& details)
{
    setDropHighlight(false);
    int sourceBank = 0;
    int sourceSlot = 0;
    std::vector<int> programs;
    if (FavoriteDataDragItem::read(details.description, sourceBank, sourceSlot))
    {
        // Ctrl, read at the drop, chooses copying the source slot here over swapping the two
        // slots.
        if (juce::ModifierKeys::currentModifiers.isCtrlDown())
            editing::LibraryEdits::copyFavorite(sourceBank, sourceSlot, bank, slot);
        else
            editing::LibraryEdits::swapFavorites(sourceBank, sourceSlot, bank, slot);
    }
    else if (ProgramListDragItem::read(details.description, programs) && !programs.empty())
    {
        // Only the first dragged program is used.
        editing::LibraryEdits::setFavorite(bank, slot, programs.front());
    }
}

} // namespace ui
