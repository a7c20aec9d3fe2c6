#pragma once

namespace midi
{

// Hears of each note the synthesizer's keyboard pressed or released.
class KeyboardGuideDisplayComponentListener
{
public:
    virtual ~KeyboardGuideDisplayComponentListener() = default;
    // Called on the message thread after the held tables have been updated; note 0-127.
    virtual void keyboardGuideNoteChanged(int note) = 0;
};

} // namespace midi
