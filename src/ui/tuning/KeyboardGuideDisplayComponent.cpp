#include "ui/tuning/KeyboardGuideDisplayComponent.h"

#include "ui/BuiltInImages.h"
#include "ui/PanelArtwork.h"

namespace ui
{

KeyboardGuideDisplayComponent::KeyboardGuideDisplayComponent(int noteToShow,
                                                             const midi::NoteOnOffReceiver& noteReceiver)
    : note(noteToShow), receiver(noteReceiver)
{
    setInterceptsMouseClicks(false, false);
}

void KeyboardGuideDisplayComponent::paint(juce::Graphics& g)
{
    if (!isLit())
        return;
    // Note 127, the last key of the short block, has a picture of its own.
    const auto lastKey = note == 127;
    if (PanelArtwork::isEnlarged(g))
        PanelArtwork::paintNoteHighlight(g, note % 12, lastKey ? 8 : 12);
    else
        g.drawImageAt(BuiltInImages::get("NoteHighlight" + juce::String(lastKey ? 127 : note % 12)), 0, 0);
}

} // namespace ui
