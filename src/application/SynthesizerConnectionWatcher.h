#pragma once

#include <functional>
#include <juce_events/juce_events.h>

namespace application
{

// Follows the synthesizer's connection while the program runs. Ports whose device
// went away (an unplugged cable, a synthesizer switched off) are closed, so the window
// says it is not connected; whenever MIDI devices come or go while none is connected,
// the synthesizer is looked for again as at start (a scan, or the port names of the
// preferences), and the callback runs once the ports are open again. Never while a
// transfer or a scan has the ports.
class SynthesizerConnectionWatcher : private juce::Timer
{
public:
    static constexpr int checkMilliseconds = 500;

    explicit SynthesizerConnectionWatcher(std::function<void()> onReconnected);
    ~SynthesizerConnectionWatcher() override;

    void start();
    // The device manager's scan has ended: opens what it found, when the watcher asked for it.
    void scanFinished();

private:
    void timerCallback() override;
    void openFoundPorts();

    std::function<void()> reconnected;
    bool searching = false;
};

} // namespace application
