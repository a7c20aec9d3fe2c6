/*
 * Test helper for clipboard code under X11. It opens its own display connection, claims selections
 * for a 1x1 window and answers conversion requests, optionally after a misleading notice. The
 * constructor sets all state before it starts the server thread. From then on only that thread
 * uses the connection, until the destructor raises stopping, joins the thread, and then destroys
 * the window and closes the display. Both the decoy and the reply are sent with XSendEvent, so the
 * requestor has to tell them apart by their selection, target and property fields.
 */
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <atomic>
#include <chrono>
#include <map>
#include <poll.h>
#include <string>
#include <thread>

namespace editing_test_support
{

// Another X client: it owns the named selections ("CLIPBOARD", "PRIMARY") and
// answers requests for their texts on a thread of its own until destroyed. With a
// decoy it first sends the requestor a notification that answers another request,
// with the decoy text in the property it names, and answers only a while later.
class ForeignSelectionOwner
{
public:
    // Names the field of the early notice that differs from the real request; none sends no
    // notice.
    enum class Decoy
    {
        none,
        otherSelection,
        otherTarget,
        otherProperty
    };

    // If no display opens, nothing is claimed and no thread starts; callers check isConnected
    // before relying on the owner.
    explicit ForeignSelectionOwner(const std::map<std::string, std::string>& textsBySelection,
                                   Decoy decoyFirst = Decoy::none, std::string decoyText = {})
        : display(XOpenDisplay(nullptr)), decoy(decoyFirst), decoyText(std::move(decoyText))
    {
        if (display == nullptr)
            return;
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
        utf8 = XInternAtom(display, "UTF8_STRING", False);
        for (const auto& [name, text] : textsBySelection)
        {
            const auto selection = XInternAtom(display, name.c_str(), False);
            XSetSelectionOwner(display, selection, window, CurrentTime);
            texts[selection] = text;
        }
        // XSync waits until the server has processed the ownership claims, so a request made right
        // after construction finds this window as owner.
        XSync(display, False);
        server = std::thread([this] { serve(); });
    }

    ~ForeignSelectionOwner()
    {
        if (display == nullptr)
            return;
        // The thread must be joined before the window and display are released, because it uses
        // the same connection. stopping is atomic, and the thread sees it within one 20 ms poll.
        stopping = true;
        server.join();
        XDestroyWindow(display, window);
        XSync(display, False);
        XCloseDisplay(display);
    }

    bool isConnected() const { return display != nullptr; }

private:
    void serve()
    {
        // Drains queued events first, then waits at most 20 ms on the connection's socket, so the
        // stopping flag is rechecked at least that often.
        pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
        while (!stopping)
        {
            while (XPending(display) > 0)
            {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type == SelectionRequest)
                    answer(event.xselectionrequest);
            }
            ::poll(&descriptor, 1, 20);
        }
    }

    void sendDecoy(const XSelectionRequestEvent& request)
    {
        XSelectionEvent notice{};
        notice.type = SelectionNotify;
        notice.display = display;
        notice.requestor = request.requestor;
        notice.selection = request.selection;
        notice.target = request.target;
        notice.time = request.time;
        notice.property = request.property;
        // otherSelection swaps PRIMARY for SECONDARY and turns any other selection, such as
        // CLIPBOARD, into PRIMARY. otherTarget names TEXT, and the remaining decoy names a
        // different property.
        if (decoy == Decoy::otherSelection)
            notice.selection = request.selection == XA_PRIMARY ? XA_SECONDARY : XA_PRIMARY;
        else if (decoy == Decoy::otherTarget)
            notice.target = XInternAtom(display, "TEXT", False);
        else
            notice.property = XInternAtom(display, "OTHER_PROPERTY", False);
        // The decoy text is written under the notice's property, so with otherProperty the real
        // request's property is left for the true answer.
        XChangeProperty(display, request.requestor, notice.property, request.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(decoyText.data()),
                        static_cast<int>(decoyText.size()));
        XSendEvent(display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&notice));
        XFlush(display);
        // The 200 ms pause holds back the real reply, so the requestor receives the decoy well
        // before it.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }

    void answer(const XSelectionRequestEvent& request)
    {
        if (decoy != Decoy::none)
            sendDecoy(request);
        XSelectionEvent reply{};
        reply.type = SelectionNotify;
        reply.display = display;
        reply.requestor = request.requestor;
        reply.selection = request.selection;
        reply.target = request.target;
        reply.time = request.time;
        // A property of None reports a failed conversion. It stays None for an unowned selection
        // or for a target other than UTF8_STRING or STRING.
        reply.property = None;
        const auto found = texts.find(request.selection);
        if (found != texts.end() && (request.target == utf8 || request.target == XA_STRING))
        {
            XChangeProperty(display, request.requestor, request.property, request.target, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(found->second.data()),
                            static_cast<int>(found->second.size()));
            reply.property = request.property;
        }
        XSendEvent(display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
        XFlush(display);
    }

    Display* display;
    Decoy decoy;
    std::string decoyText;
    Window window = 0;
    Atom utf8 = 0;
    // Text for each selection atom, filled only in the constructor before the thread starts, so
    // the thread reads it without locking.
    std::map<Atom, std::string> texts;
    std::atomic<bool> stopping{false};
    std::thread server;
};

} // namespace editing_test_support
