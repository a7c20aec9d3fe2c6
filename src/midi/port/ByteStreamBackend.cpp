#include "midi/port/ByteStreamBackend.h"

#include "midi/port/MidiInputPort.h"

#include <cstdlib>

namespace midi
{

namespace
{

class ByteStreamInput : public MidiDeviceConnection
{
public:
    ByteStreamInput(std::shared_ptr<ByteStreamConnection> stream, MidiInputPort& inputPort)
        : connection(std::move(stream)), port(inputPort)
    {
        connection->attachInput(port);
    }
    ~ByteStreamInput() override { connection->detachInput(port); }
    bool send(const uint8_t*, size_t) override { return false; }
    bool isAlive() const override { return connection->isAlive(); }
    int inputDescriptor() const override { return connection->descriptor(); }
    bool readInput() override { return connection->readAvailable(); }

private:
    std::shared_ptr<ByteStreamConnection> connection;
    MidiInputPort& port;
};

class ByteStreamOutput : public MidiDeviceConnection
{
public:
    explicit ByteStreamOutput(std::shared_ptr<ByteStreamConnection> stream) : connection(std::move(stream)) {}
    bool send(const uint8_t* bytes, size_t length) override { return connection->write(bytes, length); }
    void abortSend() override { connection->abortWrite(); }
    bool isAlive() const override { return connection->isAlive(); }

private:
    std::shared_ptr<ByteStreamConnection> connection;
};

// The card's short name from /proc, else the node's path.
juce::String rawDeviceName(const juce::File& node)
{
    const auto name = node.getFileName(); // midiC<card>D<device>
    const auto card =
        name.fromFirstOccurrenceOf("midiC", false, false).upToFirstOccurrenceOf("D", false, false);
    const auto device = name.fromLastOccurrenceOf("D", false, false);
    const auto id = juce::File("/proc/asound/card" + card + "/id").loadFileAsString().trim();
    if (id.isEmpty())
        return node.getFullPathName();
    return device == "0" ? id : id + " " + device;
}

} // namespace

ByteStreamBackend::ByteStreamBackend(DeviceLister lister, int writeDeadline)
    : listDevices(std::move(lister)), writeDeadlineMilliseconds(writeDeadline)
{
}

std::vector<ByteStreamDevice> ByteStreamBackend::devicesFromSystem()
{
    std::vector<ByteStreamDevice> devices;
    auto nodes = juce::File("/dev/snd").findChildFiles(juce::File::findFiles, false, "midiC*D*");
    nodes.sort();
    for (const auto& node : nodes)
        devices.push_back(
            {rawDeviceName(node), node.getFullPathName(), ByteStreamConnection::Kind::deviceNode});

    const char* sockets = std::getenv("SELVARINE_MIDI_SOCKETS");
    for (const auto& path : juce::StringArray::fromTokens(sockets != nullptr ? sockets : "", ":", ""))
        if (path.isNotEmpty())
            devices.push_back({path, path, ByteStreamConnection::Kind::socket});
    return devices;
}

juce::StringArray ByteStreamBackend::getInputDeviceNames()
{
    juce::StringArray names;
    for (const auto& device : listDevices())
        names.add(device.name);
    return names;
}

juce::StringArray ByteStreamBackend::getOutputDeviceNames()
{
    return getInputDeviceNames();
}

std::shared_ptr<ByteStreamConnection> ByteStreamBackend::connect(int index)
{
    const auto devices = listDevices();
    if (index < 0 || index >= static_cast<int>(devices.size()))
        return nullptr;
    const auto& device = devices[static_cast<size_t>(index)];
    std::lock_guard<std::mutex> guard(lock);
    if (auto existing = connections[device.path].lock())
        return existing;
    auto connection = ByteStreamConnection::open(device.path, device.kind, writeDeadlineMilliseconds);
    connections[device.path] = connection;
    return connection;
}

std::unique_ptr<MidiDeviceConnection> ByteStreamBackend::openInput(int index, MidiInputPort& port)
{
    auto connection = connect(index);
    if (connection == nullptr)
        return nullptr;
    return std::make_unique<ByteStreamInput>(std::move(connection), port);
}

std::unique_ptr<MidiDeviceConnection> ByteStreamBackend::openOutput(int index)
{
    auto connection = connect(index);
    if (connection == nullptr)
        return nullptr;
    return std::make_unique<ByteStreamOutput>(std::move(connection));
}

} // namespace midi
