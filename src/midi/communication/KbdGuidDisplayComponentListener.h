#pragma once

namespace x58147_midi
{

// Hears of each note the synthesizer's keyboard pressed or released.
class KbdGuidDisplayComponentListener
{
public:
    virtual ~KbdGuidDisplayComponentListener() = default;
    // Called on the message thread after the held tables have been updated; note 0-127.
    virtual void kbdGuidNoteChanged(int note) = 0;
};

} // namespace x58147_midi
