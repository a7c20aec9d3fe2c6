#pragma once

namespace x58147_ui
{

// Hears of clicks on the tuning editor's octave blocks.
class KbdDisplayComponentListener
{
public:
    virtual ~KbdDisplayComponentListener() = default;
    // The clicked block's octave range, 0-10.
    virtual void kbdDisplayComponentClicked(int octave) = 0;
};

} // namespace x58147_ui
