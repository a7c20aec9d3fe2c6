/*
 * Exposes a VirtualSelvarine as a MIDI backend with one input and one output device. Bytes sent to
 * the output go straight into the synthesizer, and its replies fan out through a single reply sink
 * to every input port opened on that backend. A process-wide slot holds the switched-on
 * synthesizer, filled by switchOn, applyCommandLine or the SELVARINE_VIRTUAL_SYNTH variable. A
 * VirtualSynthSource, installed on first use, builds backends from that slot. The shared Inputs
 * list has its own mutex, so ports may open and close while replies arrive from the synthesizer's
 * own thread.
 */
#include "midi/virtual/VirtualSynthBackend.h"

#include "midi/port/MidiBackendSource.h"
#include "midi/port/MidiInputPort.h"

#include <algorithm>
#include <cstdlib>

namespace midi
{

namespace
{

// The function-local static exists before its first use, whatever the order of static
// initialization; null means no synthesizer is switched on.
std::shared_ptr<VirtualSelvarine>& switchedOnSynth()
{
    static std::shared_ptr<VirtualSelvarine> synth;
    return synth;
}

// Offers the switched-on synthesizer to every system MIDI service made from now on.
class VirtualSynthSource : public MidiBackendSource
{
public:
    VirtualSynthSource() { install(this); }
    ~VirtualSynthSource() override { uninstall(this); }

    // Returns null while no synthesizer is switched on and the environment switches none on, so no
    // virtual device is offered then; every backend made shares the one synthesizer.
    std::unique_ptr<MidiDeviceBackend> createBackend() override
    {
        auto synth = VirtualSynthBackend::getSwitchedOnSynth();
        return synth != nullptr ? std::make_unique<VirtualSynthBackend>(std::move(synth)) : nullptr;
    }
};

void installVirtualSynthSource()
{
    // Built on the first call only, so repeated calls from switchOn and applyCommandLine install
    // the source once.
    static VirtualSynthSource source;
}

template <typename InputList> class VirtualSynthInput : public MidiDeviceConnection
{
public:
    // Registers the port in the shared list for the connection's lifetime; holding the shared_ptr
    // keeps the list valid even if the backend is destroyed first.
    VirtualSynthInput(std::shared_ptr<InputList> list, MidiInputPort& inputPort)
        : inputs(std::move(list)), port(inputPort)
    {
        std::lock_guard<std::mutex> guard(inputs->lock);
        inputs->ports.push_back(&port);
    }

    ~VirtualSynthInput() override
    {
        std::lock_guard<std::mutex> guard(inputs->lock);
        // Runs under the same lock the reply sink takes, so once this returns no reply is
        // delivered to this port.
        inputs->ports.erase(std::remove(inputs->ports.begin(), inputs->ports.end(), &port),
                            inputs->ports.end());
    }

    bool send(const uint8_t*, size_t) override { return false; }

private:
    std::shared_ptr<InputList> inputs;
    MidiInputPort& port;
};

class VirtualSynthOutput : public MidiDeviceConnection
{
public:
    explicit VirtualSynthOutput(std::shared_ptr<VirtualSelvarine> target) : synth(std::move(target)) {}

    // The synthesizer accepts bytes in any pieces, so every call forwards at once and reports
    // success.
    bool send(const uint8_t* bytes, size_t length) override
    {
        synth->receive(bytes, length);
        return true;
    }

private:
    std::shared_ptr<VirtualSelvarine> synth;
};

} // namespace

VirtualSynthBackend::VirtualSynthBackend(std::shared_ptr<VirtualSelvarine> virtualSynth)
    : synth(std::move(virtualSynth))
{
    // Captures the shared Inputs pointer rather than this, so the sink never touches a destroyed
    // backend's members.
    sinkKey = synth->addReplySink(
        [list = inputs](const uint8_t* bytes, size_t length)
        {
            std::lock_guard<std::mutex> guard(list->lock);
            for (auto* port : list->ports)
                port->receiveBytes(bytes, length);
        });
}

VirtualSynthBackend::~VirtualSynthBackend()
{
    // removeReplySink waits for a send in progress, so no reply reaches the ports after this
    // returns.
    synth->removeReplySink(sinkKey);
}

void VirtualSynthBackend::switchOn(std::shared_ptr<VirtualSelvarine> virtualSynth)
{
    installVirtualSynthSource();
    // Passing null switches it off for backends made afterwards; existing backends keep their own
    // pointer.
    switchedOnSynth() = std::move(virtualSynth);
}

std::shared_ptr<VirtualSelvarine> VirtualSynthBackend::getSwitchedOnSynth()
{
    auto& synth = switchedOnSynth();
    const char* requested = std::getenv("SELVARINE_VIRTUAL_SYNTH");
    // Created only when the slot is empty and the variable equals "1"; later calls return the same
    // synthesizer.
    if (synth == nullptr && requested != nullptr && juce::String(requested) == "1")
        synth = std::make_shared<VirtualSelvarine>(VirtualSelvarineOptions::fromEnvironment());
    return synth;
}

juce::StringArray VirtualSynthBackend::applyCommandLine(const juce::StringArray& arguments)
{
    installVirtualSynthSource();
    auto rest = arguments;
    // The flag is removed even when a synthesizer is already on, which is then kept, not replaced.
    if (rest.contains("--virtual-synth"))
    {
        rest.removeString("--virtual-synth");
        if (switchedOnSynth() == nullptr)
            switchOn(std::make_shared<VirtualSelvarine>(VirtualSelvarineOptions::fromEnvironment()));
    }
    return rest;
}

juce::StringArray VirtualSynthBackend::getInputDeviceNames()
{
    return {deviceName};
}

juce::StringArray VirtualSynthBackend::getOutputDeviceNames()
{
    return {deviceName};
}

std::unique_ptr<MidiDeviceConnection> VirtualSynthBackend::openInput(int index, MidiInputPort& port)
{
    // Only index 0 exists, matching the single listed device name.
    if (index != 0)
        return nullptr;
    return std::make_unique<VirtualSynthInput<Inputs>>(inputs, port);
}

std::unique_ptr<MidiDeviceConnection> VirtualSynthBackend::openOutput(int index)
{
    if (index != 0)
        return nullptr;
    return std::make_unique<VirtualSynthOutput>(synth);
}

} // namespace midi
