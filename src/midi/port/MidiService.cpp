/*
 * Joins the devices of several backends into one numbered list per direction, each backend's names
 * following the previous one's. Every query walks the backends again under one mutex. Opening maps
 * a number to a backend and local index, wraps the connection in a port that posts to the caller's
 * queue, and updates the busy-device list.
 */
#include "midi/port/MidiService.h"

#include "midi/port/AlsaSequencerBackend.h"
#include "midi/port/ByteStreamBackend.h"
#include "midi/port/MidiBackendSource.h"
#include "midi/port/MidiInputPort.h"
#include "midi/port/MidiOutputPort.h"

#include <cerrno>

namespace midi
{

MidiService::MidiService(std::vector<std::unique_ptr<MidiDeviceBackend>> deviceBackends)
    : backends(std::move(deviceBackends))
{
}

MidiService::~MidiService() = default;

std::vector<std::unique_ptr<MidiDeviceBackend>> MidiService::createSystemBackends()
{
    std::vector<std::unique_ptr<MidiDeviceBackend>> list;
    auto sequencer = std::make_unique<AlsaSequencerBackend>();
    // Both live in the service's list; the raw nodes are only listed while it exists.
    auto* sequencerPorts = sequencer.get();
    list.push_back(std::move(sequencer));
    list.push_back(std::make_unique<ByteStreamBackend>(
        [sequencerPorts] { return ByteStreamBackend::devicesFromSystem(sequencerPorts->cardsWithPorts()); }));
    // A source that yields no backend adds nothing; any devices it does add are numbered after all
    // the others.
    if (auto* source = MidiBackendSource::getInstalled())
        if (auto backend = source->createBackend())
            list.push_back(std::move(backend));
    return list;
}

MidiService::Location MidiService::locate(int index, bool input)
{
    // Every caller holds lock; a negative number matches nothing, and the default Location's null
    // backend means not found.
    if (index < 0)
        return {};
    for (auto& backend : backends)
    {
        const auto names = input ? backend->getInputDeviceNames() : backend->getOutputDeviceNames();
        if (index < names.size())
            return {backend.get(), index, names[index]};
        // With backends of 3 and 2 inputs, number 4 becomes 1 after the first and maps to index 1
        // of the second; number 5 matches nothing.
        index -= names.size();
    }
    return {};
}

int MidiService::countDevices(bool input)
{
    std::lock_guard<std::mutex> guard(lock);
    int count = 0;
    for (auto& backend : backends)
        count += (input ? backend->getInputDeviceNames() : backend->getOutputDeviceNames()).size();
    return count;
}

int MidiService::getNumInputDevices()
{
    return countDevices(true);
}

int MidiService::getNumOutputDevices()
{
    return countDevices(false);
}

bool MidiService::getDeviceName(int index, bool input, juce::String& name)
{
    std::lock_guard<std::mutex> guard(lock);
    const auto location = locate(index, input);
    name = location.name;
    return location.backend != nullptr;
}

bool MidiService::getInputDeviceName(int index, juce::String& name)
{
    return getDeviceName(index, true, name);
}

bool MidiService::getOutputDeviceName(int index, juce::String& name)
{
    return getDeviceName(index, false, name);
}

std::unique_ptr<MidiInputPort> MidiService::openInput(int index, MidiServiceEventQueue& target)
{
    std::lock_guard<std::mutex> guard(lock);
    const auto location = locate(index, true);
    if (location.backend == nullptr)
        return nullptr;
    auto port = std::make_unique<MidiInputPort>(target);
    // Cleared so that noteOpening sees only an EBUSY set by this attempt.
    errno = 0;
    auto connection = location.backend->openInput(location.index, *port);
    noteOpening(location.name, connection != nullptr);
    if (connection == nullptr || !port->setConnection(std::move(connection)))
        return nullptr;
    return port;
}

std::unique_ptr<MidiOutputPort> MidiService::openOutput(int index, MidiServiceEventQueue& target)
{
    std::lock_guard<std::mutex> guard(lock);
    const auto location = locate(index, false);
    if (location.backend == nullptr)
        return nullptr;
    errno = 0;
    auto connection = location.backend->openOutput(location.index);
    noteOpening(location.name, connection != nullptr);
    if (connection == nullptr)
        return nullptr;
    return std::make_unique<MidiOutputPort>(target, std::move(connection));
}

void MidiService::noteOpening(const juce::String& name, bool opened)
{
    // Every attempt drops the name first, and only a failure with errno at EBUSY adds it back, so
    // a success or another failure clears the busy mark.
    const auto busy = !opened && errno == EBUSY;
    busyDevices.removeString(name);
    if (busy)
        busyDevices.add(name);
}

bool MidiService::devicesChanged()
{
    std::lock_guard<std::mutex> guard(lock);
    bool changed = false;
    for (auto& backend : backends)
        changed = backend->devicesChanged() || changed;
    return changed;
}

juce::StringArray MidiService::getBusyDeviceNames()
{
    std::lock_guard<std::mutex> guard(lock);
    // A copy is returned, so it can be read after the lock is released.
    return busyDevices;
}

} // namespace midi
