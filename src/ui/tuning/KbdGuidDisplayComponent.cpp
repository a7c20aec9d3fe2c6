#include "ui/tuning/KbdGuidDisplayComponent.h"

#include "ui/BuiltInImages.h"
#include "ui/PanelArtwork.h"

namespace x58147_ui
{

KbdGuidDisplayComponent::KbdGuidDisplayComponent(int noteToShow,
                                                 const x58147_midi::NoteOnOffReceiver& noteReceiver)
    : note(noteToShow), receiver(noteReceiver)
{
    setInterceptsMouseClicks(false, false);
}

void KbdGuidDisplayComponent::paint(juce::Graphics& g)
{
    if (!isLit())
        return;
    // Note 127, the last key of the short block, has a picture of its own.
    const auto lastKey = note == 127;
    if (ui::PanelArtwork::isEnlarged(g))
        ui::PanelArtwork::paintNoteHighlight(g, note % 12, lastKey ? 8 : 12);
    else
        g.drawImageAt(ui::BuiltInImages::get("NoteHighlight" + juce::String(lastKey ? 127 : note % 12)), 0,
                      0);
}

} // namespace x58147_ui
