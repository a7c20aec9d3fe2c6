#pragma once

namespace ui
{

// Hears of clicks on the tuning editor's octave blocks.
class KeyboardDisplayComponentListener
{
public:
    virtual ~KeyboardDisplayComponentListener() = default;
    // The clicked block's octave range, 0-10.
    virtual void keyboardDisplayComponentClicked(int octave) = 0;
};

} // namespace ui
