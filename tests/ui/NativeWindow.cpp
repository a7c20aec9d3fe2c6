/*
 * Acts on a JUCE window's X window the way a window manager would, over an Xlib connection made
 * for each call. Connection opens the default display, and on destruction waits for the server and
 * closes it, so the changes are applied before a function returns. handleOf turns the component's
 * peer into an X window id, or 0 when there is no peer. frame reads the current screen position,
 * publishes the frame extents and moves the window inside the frame.
 */
#include "NativeWindow.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace test_support::NativeWindow
{

namespace
{

class Connection
{
public:
    Connection() : display(XOpenDisplay(nullptr)) {}
    ~Connection()
    {
        if (display != nullptr)
        {
            // XSync waits until the server has handled the property change and the move before the
            // connection closes.
            XSync(display, False);
            XCloseDisplay(display);
        }
    }
    Display* const display;
};

Window handleOf(juce::Component& window)
{
    auto* peer = window.getPeer();
    return peer != nullptr ? reinterpret_cast<Window>(peer->getNativeHandle()) : 0;
}

} // namespace

juce::Rectangle<int> geometry(juce::Component& window)
{
    const Connection x;
    const auto handle = handleOf(window);
    // With no display or no peer, an empty rectangle is returned.
    if (x.display == nullptr || handle == 0)
        return {};
    Window root = 0;
    Window child = 0;
    int left = 0;
    int top = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    XGetGeometry(x.display, handle, &root, &left, &top, &width, &height, &border, &depth);
    // XGetGeometry gives a position relative to the parent, so the window's origin is translated
    // into root, that is screen, coordinates.
    XTranslateCoordinates(x.display, handle, root, 0, 0, &left, &top, &child);
    return {left, top, static_cast<int>(width), static_cast<int>(height)};
}

void frame(juce::Component& window, juce::BorderSize<int> frameSize)
{
    const Connection x;
    const auto handle = handleOf(window);
    if (x.display == nullptr || handle == 0)
        return;
    const auto at = geometry(window);
    const long extents[] = {frameSize.getLeft(), frameSize.getRight(), frameSize.getTop(),
                            frameSize.getBottom()};
    // Xlib takes format-32 property data as an array of long. The values go in the left, right,
    // top, bottom order that _NET_FRAME_EXTENTS uses.
    XChangeProperty(x.display, handle, XInternAtom(x.display, "_NET_FRAME_EXTENTS", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(extents), 4);
    // Example: a window at (100, 50) with a 4-pixel left and 24-pixel top frame moves to (104,
    // 74), leaving the frame's outer corner at (100, 50).
    XMoveWindow(x.display, handle, at.getX() + frameSize.getLeft(), at.getY() + frameSize.getTop());
}

} // namespace test_support::NativeWindow
