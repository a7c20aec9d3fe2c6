// The framework's X declarations (display, atoms, the loaded X functions) are
// reached only with this switch, before its header and outside the shared
// precompiled header.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "editing/ClipboardTextReader.h"

#include "base/TextDecoder.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <chrono>
#include <thread>

namespace juce
{
// The framework's hidden window, which owns the selections it sets and receives replies.
extern ::Window juce_messageWindowHandle;
} // namespace juce

namespace editing
{

namespace
{
constexpr auto replyTimeout = std::chrono::milliseconds(500);

std::optional<juce::String> takeProperty(::Display* display, ::Window window, Atom property,
                                         size_t maximumBytes)
{
    auto* x = juce::X11Symbols::getInstance();
    const auto& atoms = juce::XWindowSystem::getInstance()->getAtoms();
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // One unit more than allowed shows a larger text as a remainder.
    const auto units = static_cast<long>(maximumBytes / 4 + 1);
    if (x->xGetWindowProperty(display, window, property, 0, units, True, AnyPropertyType, &type, &format,
                              &count, &remaining, &data) != Success)
        return std::nullopt;
    std::optional<juce::String> text;
    // An owner that sends large texts in pieces (INCR) announces that type instead: refused.
    // The bytes come from any program, so they are decoded strictly.
    if (data != nullptr && format == 8 && remaining == 0 && count <= maximumBytes)
    {
        if (type == atoms.utf8String)
            text = base::TextDecoder::utf8(data, count);
        else if (type == XA_STRING)
            text = base::TextDecoder::latin1(data, count);
    }
    if (data != nullptr)
        x->xFree(data);
    return text;
}

// Whether a SelectionNotify answers the request for this selection, format and property:
// with the text in the property, or refused (no property). Any other one, such as a late
// answer to an earlier request or one that another program sent, is not taken for it.
bool answers(const XSelectionEvent& reply, Atom selection, Atom format, Atom property)
{
    return reply.selection == selection && reply.target == format &&
           (reply.property == property || reply.property == None);
}

// Asks the selection's owner for its text in one format; refused tells an owner
// that answered without that format from one that did not answer.
std::optional<juce::String> request(::Display* display, Atom selection, Atom format, size_t maximumBytes,
                                    bool& refused)
{
    refused = false;
    auto* x = juce::X11Symbols::getInstance();
    const auto window = juce::juce_messageWindowHandle;
    const auto property = x->xInternAtom(display, "SELVARINE_SELECTION", False);
    XEvent event;
    // Answers to earlier requests that came after their time are no answer to this one.
    while (x->xCheckTypedWindowEvent(display, window, SelectionNotify, &event))
        continue;
    x->xConvertSelection(display, selection, format, property, window, CurrentTime);
    const auto deadline = std::chrono::steady_clock::now() + replyTimeout;
    while (std::chrono::steady_clock::now() < deadline)
    {
        while (x->xCheckTypedWindowEvent(display, window, SelectionNotify, &event))
        {
            if (!answers(event.xselection, selection, format, property))
                continue;
            refused = event.xselection.property == None;
            if (refused)
                return std::nullopt;
            return takeProperty(display, window, property, maximumBytes);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    return std::nullopt;
}
} // namespace

std::optional<juce::String> ClipboardTextReader::read(size_t maximumBytes)
{
    auto* windowSystem = juce::XWindowSystem::getInstance();
    auto* display = windowSystem->getDisplay();
    if (display == nullptr || juce::juce_messageWindowHandle == 0)
        return std::nullopt;

    const juce::XWindowSystemUtilities::ScopedXLock lock;
    auto* x = juce::X11Symbols::getInstance();
    const auto& atoms = windowSystem->getAtoms();
    const auto owner = x->xGetSelectionOwner(display, atoms.clipboard);
    if (owner == None)
        return std::nullopt;
    if (owner == juce::juce_messageWindowHandle)
    {
        const auto own = windowSystem->getLocalClipboardContent();
        if (own.getNumBytesAsUTF8() > maximumBytes)
            return std::nullopt;
        return own;
    }
    bool refused = false;
    if (auto text = request(display, atoms.clipboard, atoms.utf8String, maximumBytes, refused);
        text || !refused)
        return text;
    return request(display, atoms.clipboard, XA_STRING, maximumBytes, refused);
}

} // namespace editing
