/*
 * Checks that starting the app maps exactly one top-level X window, and that this window is the
 * finished main window. A separate Xlib connection subscribes to map events on the root window
 * before the window is created. The watcher's queue is drained once so it starts clean. After the
 * window is showing and the loop has run a while, the queue is drained again and the map events
 * are compared with the main window's native handle.
 */
#include "TestSupport.h"
#include "application/MainWindowFixture.h"

#include <X11/Xlib.h>
#include <gtest/gtest.h>

namespace
{

// Watches the X server through a connection of its own for the top-level
// windows that are mapped (shown).
class MappedWindowWatcher
{
public:
    MappedWindowWatcher() : display(XOpenDisplay(nullptr))
    {
        if (display != nullptr)
        {
            // SubstructureNotifyMask on the root reports maps of its direct children, the
            // top-level windows. XSync makes the selection take effect before any window is
            // created.
            XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
            XSync(display, False);
        }
    }
    ~MappedWindowWatcher()
    {
        if (display != nullptr)
            XCloseDisplay(display);
    }

    bool isOpen() const { return display != nullptr; }

    // The windows mapped since the last call, in order.
    std::vector<Window> takeMapped()
    {
        // Waiting for the server first puts every event it has produced so far into the queue, so
        // XPending sees all of them.
        XSync(display, False);
        std::vector<Window> mapped;
        while (XPending(display) > 0)
        {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify)
                mapped.push_back(event.xmap.window);
        }
        return mapped;
    }

private:
    Display* display;
};

class MainWindowStartTest : public test_support::MainWindowFixture
{
};

TEST_F(MainWindowStartTest, OnlyTheFinishedMainWindowIsEverShown)
{
    MappedWindowWatcher watcher;
    ASSERT_TRUE(watcher.isOpen());
    // Discards maps from before the window is created.
    watcher.takeMapped();

    ui::MainWindowManager::getInstance()->createMainWindow();
    auto* window = ui::MainWindowManager::getInstance()->getMainWindow();
    test_support::pumpUntil([&] { return window->getPeer() != nullptr && window->isShowing(); });
    // Extra pumping gives any later, unwanted map time to reach the watcher.
    test_support::pumpMessages(200);

    const auto mapped = watcher.takeMapped();
    ASSERT_EQ(1u, mapped.size());
    EXPECT_EQ(reinterpret_cast<Window>(window->getWindowHandle()), mapped.front());
}

} // namespace
