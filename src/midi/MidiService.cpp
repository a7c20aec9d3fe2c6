/*
 * Presents several MIDI device backends as one service with a single numbering of inputs and
 * outputs. Device numbers run through the backends in list order, so locate turns a service-wide
 * index into a backend and that backend's own index. Every public call holds the mutex while doing
 * this, and locate takes no lock itself. Opening a device asks the chosen backend for a connection
 * and wraps it in a port that reports to the caller's event queue.
 */
#include "midi/MidiService.h"

#include "midi/AlsaSequencerBackend.h"
#include "midi/ByteStreamBackend.h"
#include "midi/MidiInputPort.h"
#include "midi/MidiOutputPort.h"
#include "midi/VirtualSynthBackend.h"

namespace midi
{

MidiService::MidiService(std::vector<std::unique_ptr<MidiDeviceBackend>> deviceBackends)
    : backends(std::move(deviceBackends))
{
}

MidiService::~MidiService() = default;

// Backend order fixes device numbering: sequencer devices come first, then byte-stream devices,
// then the virtual synth, which is added only when getSwitchedOnSynth returns one.
std::vector<std::unique_ptr<MidiDeviceBackend>> MidiService::createSystemBackends()
{
    std::vector<std::unique_ptr<MidiDeviceBackend>> list;
    list.push_back(std::make_unique<AlsaSequencerBackend>());
    list.push_back(std::make_unique<ByteStreamBackend>(&ByteStreamBackend::devicesFromSystem));
    if (auto synth = VirtualSynthBackend::getSwitchedOnSynth())
        list.push_back(std::make_unique<VirtualSynthBackend>(std::move(synth)));
    return list;
}

// Subtracts each backend's count until the index falls inside one. With 2 inputs in the first
// backend and 3 in the second, index 3 becomes index 1 of the second. Negative or too-large
// indexes give an empty location with no backend.
MidiService::Location MidiService::locate(int index, bool input)
{
    if (index < 0)
        return {};
    for (auto& backend : backends)
    {
        const auto names = input ? backend->getInputDeviceNames() : backend->getOutputDeviceNames();
        if (index < names.size())
            return {backend.get(), index, names[index]};
        index -= names.size();
    }
    return {};
}

int MidiService::getNumInputDevices()
{
    std::lock_guard<std::mutex> guard(lock);
    int count = 0;
    for (auto& backend : backends)
        count += backend->getInputDeviceNames().size();
    return count;
}

int MidiService::getNumOutputDevices()
{
    std::lock_guard<std::mutex> guard(lock);
    int count = 0;
    for (auto& backend : backends)
        count += backend->getOutputDeviceNames().size();
    return count;
}

bool MidiService::getInputDeviceName(int index, juce::String& name)
{
    std::lock_guard<std::mutex> guard(lock);
    const auto location = locate(index, true);
    name = location.name;
    return location.backend != nullptr;
}

bool MidiService::getOutputDeviceName(int index, juce::String& name)
{
    std::lock_guard<std::mutex> guard(lock);
    const auto location = locate(index, false);
    name = location.name;
    return location.backend != nullptr;
}

std::unique_ptr<MidiInputPort> MidiService::openInput(int index, MidiEventQueue& target)
{
    std::lock_guard<std::mutex> guard(lock);
    const auto location = locate(index, true);
    if (location.backend == nullptr)
        return nullptr;
    // The port exists before the connection because the backend's openInput is handed the port; if
    // no connection comes back, the port is dropped.
    auto port = std::make_unique<MidiInputPort>(target);
    auto connection = location.backend->openInput(location.index, *port);
    if (connection == nullptr)
        return nullptr;
    port->setConnection(std::move(connection));
    return port;
}

std::unique_ptr<MidiOutputPort> MidiService::openOutput(int index, MidiEventQueue& target)
{
    std::lock_guard<std::mutex> guard(lock);
    const auto location = locate(index, false);
    if (location.backend == nullptr)
        return nullptr;
    auto connection = location.backend->openOutput(location.index);
    if (connection == nullptr)
        return nullptr;
    return std::make_unique<MidiOutputPort>(target, std::move(connection));
}

} // namespace midi
