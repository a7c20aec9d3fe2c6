#include "application/LibrarianApplication.h"
#include "midi/virtual/VirtualSynthBackend.h"

#include <X11/Xlib.h>
#include <cstdio>

static juce::JUCEApplicationBase* createApplication()
{
    return new application::LibrarianApplication();
}

// JUCE crashes when it creates a window without an X server, so make sure one answers first.
static bool displayIsAvailable()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    XCloseDisplay(display);
    return true;
}

int main(int argc, char* argv[])
{
    if (!displayIsAvailable())
    {
        std::fprintf(stderr,
                     "selvarine Sound Librarian needs a graphical desktop: no X display could be opened "
                     "(is DISPLAY set?).\n");
        return 2;
    }
    // The virtual synthesizer must be there before the MIDI device manager lists the devices.
    juce::StringArray arguments;
    for (int i = 1; i < argc; ++i)
        arguments.add(juce::String::fromUTF8(argv[i]));
    midi::VirtualSynthBackend::applyCommandLine(arguments);
    juce::JUCEApplicationBase::createInstance = &createApplication;
    return juce::JUCEApplicationBase::main(argc, const_cast<const char**>(argv));
}
