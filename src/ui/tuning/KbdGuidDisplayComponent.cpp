#include "ui/tuning/KbdGuidDisplayComponent.h"

#include "ui/BuiltInImages.h"

namespace x58147_ui
{

KbdGuidDisplayComponent::KbdGuidDisplayComponent(int noteToShow,
                                                 const x58147_midi::NoteOnOffReceiver& noteReceiver)
    : note(noteToShow), receiver(noteReceiver),
      // Note 127, the last key of the short block, has a picture of its own.
      lamp(ui::BuiltInImages::get("NoteHighlight" + juce::String(note == 127 ? 127 : note % 12))),
      empty(ui::BuiltInImages::get("NoteHighlightEmpty"))
{
    setInterceptsMouseClicks(false, false);
}

void KbdGuidDisplayComponent::paint(juce::Graphics& g)
{
    g.drawImageAt(isLit() ? lamp : empty, 0, 0);
}

} // namespace x58147_ui
