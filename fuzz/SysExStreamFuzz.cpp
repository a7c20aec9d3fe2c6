#include "midi/device/MidiDeviceManager.h"
#include "midi/port/MidiInputPort.h"
#include "midi/port/MidiPort.h"
#include "midi/port/MidiPortMessage.h"
#include "midi/port/MidiService.h"
#include "midi/protocol/MidiMessageAnalyzer.h"

#include <condition_variable>
#include <mutex>

namespace
{

// One input device whose bytes the fuzz input supplies.
class FuzzBackend : public midi::MidiDeviceBackend
{
public:
    juce::StringArray getInputDeviceNames() override { return {"Fuzz"}; }
    juce::StringArray getOutputDeviceNames() override { return {}; }
    std::unique_ptr<midi::MidiDeviceConnection> openInput(int, midi::MidiInputPort& inputPort) override
    {
        port = &inputPort;
        return std::make_unique<Connection>();
    }
    std::unique_ptr<midi::MidiDeviceConnection> openOutput(int) override { return nullptr; }

    midi::MidiInputPort* port = nullptr;

private:
    struct Connection : midi::MidiDeviceConnection
    {
        bool send(const uint8_t*, size_t) override { return false; }
    };
};

// Every reassembled System Exclusive message goes through the reply analyzer. A
// numbered end marker (a controller message the input itself is unlikely to
// repeat) tells when the port layer has handled all of one input.
class Analyzer : public midi::MidiPortListener
{
public:
    static constexpr uint8_t markerStatus = 0xBF;

    void onSysExMessage(midi::MidiPort&, const midi::MidiPortMessage& message) override
    {
        midi::MidiMessageAnalyzer().analyze(message.getData(), message.getLength(),
                                            midi::MidiDeviceManager::selvarineFamilyCode);
    }
    void onShortMessage(midi::MidiPort&, const midi::MidiPortMessage& message) override
    {
        if (message.getLength() != 3 || message.getData()[0] != markerStatus)
            return;
        const std::scoped_lock lock(mutex);
        lastMarker = message.getData()[1] | message.getData()[2] << 7;
        markerSeen.notify_all();
    }
    static uint32_t packMarker(int number)
    {
        return markerStatus | static_cast<uint32_t>(number & 0x7f) << 8 |
               static_cast<uint32_t>((number >> 7) & 0x7f) << 16;
    }
    void waitForMarker(int number)
    {
        std::unique_lock lock(mutex);
        markerSeen.wait(lock, [&] { return lastMarker == (number & 0x3fff); });
    }

private:
    std::mutex mutex;
    std::condition_variable markerSeen;
    int lastMarker = -1;
};

struct PortLayer
{
    PortLayer()
    {
        auto owned = std::make_unique<FuzzBackend>();
        backend = owned.get();
        std::vector<std::unique_ptr<midi::MidiDeviceBackend>> backends;
        backends.push_back(std::move(owned));
        service = std::make_unique<midi::MidiService>(std::move(backends));
        port = std::make_unique<midi::MidiPort>(*service);
        port->create("Fuzz");
        port->addListener(&analyzer);
        port->midiInOpen(0);
    }

    FuzzBackend* backend = nullptr;
    std::unique_ptr<midi::MidiService> service;
    std::unique_ptr<midi::MidiPort> port;
    Analyzer analyzer;
};

} // namespace

// A byte stream from a device, split into reads as the first byte chooses, through
// the port layer's reassembly and the reply analyzer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static PortLayer layer;
    if (size == 0 || layer.backend->port == nullptr)
        return 0;
    const size_t readSize = 1 + data[0] % 64;
    for (size_t position = 1; position < size; position += readSize)
        layer.backend->port->receiveBytes(data + position, std::min(readSize, size - position));
    static int inputs = 0;
    ++inputs;
    layer.backend->port->receiveShortMessage(Analyzer::packMarker(inputs));
    layer.analyzer.waitForMarker(inputs);
    return 0;
}
