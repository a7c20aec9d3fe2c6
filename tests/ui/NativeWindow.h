#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace test_support
{

// What a window manager does to a window and what it sees of it, done over a connection of
// our own to the X server, for tests of the real windows under a bare X server.
namespace NativeWindow
{

// The size of the window's X window, in the screen's pixels.
juce::Rectangle<int> geometry(juce::Component& window);

// Frames the window as a window manager would: announces the frame's size and moves the
// window into it, the frame staying where the window was.
void frame(juce::Component& window, juce::BorderSize<int> frameSize);

} // namespace NativeWindow

} // namespace test_support
