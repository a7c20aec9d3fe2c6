/*
 * Offers MIDI devices that carry a plain byte stream: raw ALSA nodes under /dev/snd and sockets
 * named in SELVARINE_MIDI_SOCKETS. Each listing comes from the lister given to the constructor;
 * devicesFromSystem builds one such list. Each path has at most one live ByteStreamConnection,
 * held in connections through weak pointers and shared by the input and output wrappers. So
 * opening both directions of one device uses one stream. The input wrapper attaches its
 * MidiInputPort and reads when the descriptor is readable; the output wrapper writes with the
 * backend's write deadline.
 */
#include "midi/port/ByteStreamBackend.h"

#include "midi/port/MidiInputPort.h"

#include <alsa/asoundlib.h>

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
        // From here on, the shared connection delivers the bytes it reads to this port.
        connection->attachInput(port);
    }
    // Detaching stops the shared connection, which may outlive this wrapper, from delivering to
    // the port.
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

// The card and device numbers of a node midiC<card>D<device>.
std::pair<int, int> cardAndDevice(const juce::File& node)
{
    const auto name = node.getFileName();
    // A node named midiC1D0 gives card 1 and device 0: the number between "midiC" and the first
    // "D", then the number after the last "D".
    return {name.fromFirstOccurrenceOf("midiC", false, false)
                .upToFirstOccurrenceOf("D", false, false)
                .getIntValue(),
            name.fromLastOccurrenceOf("D", false, false).getIntValue()};
}

// The device's name and number as `amidi -l` shows them ("Virtual Raw MIDI (hw:0,1)"): devices
// of one kind share the name. The node's path when the card tells no name.
juce::String rawDeviceName(const juce::File& node)
{
    const auto [card, device] = cardAndDevice(node);
    // The ALSA library would complain about a card that has just gone.
    if (!juce::File("/proc/asound/card" + juce::String(card)).isDirectory())
        return node.getFullPathName();
    snd_ctl_t* control = nullptr;
    if (snd_ctl_open(&control, ("hw:" + juce::String(card)).toRawUTF8(), SND_CTL_NONBLOCK) < 0)
        return node.getFullPathName();
    snd_rawmidi_info_t* info = nullptr;
    snd_rawmidi_info_alloca(&info);
    juce::String name;
    // The output stream is asked first and then the input stream; the first answer gives the name.
    for (const auto stream : {SND_RAWMIDI_STREAM_OUTPUT, SND_RAWMIDI_STREAM_INPUT})
    {
        snd_rawmidi_info_set_device(info, static_cast<unsigned int>(device));
        snd_rawmidi_info_set_subdevice(info, 0);
        snd_rawmidi_info_set_stream(info, stream);
        if (snd_ctl_rawmidi_info(control, info) == 0)
        {
            name = juce::String::fromUTF8(snd_rawmidi_info_get_name(info));
            break;
        }
    }
    snd_ctl_close(control);
    if (name.isEmpty())
        return node.getFullPathName();
    // The name followed by " (hw:1,0)" for card 1, device 0.
    return name + " (hw:" + juce::String(card) + "," + juce::String(device) + ")";
}

} // namespace

ByteStreamBackend::ByteStreamBackend(DeviceLister lister, int writeDeadline)
    : listDevices(std::move(lister)), writeDeadlineMilliseconds(writeDeadline)
{
}

std::vector<ByteStreamDevice> ByteStreamBackend::devicesFromSystem(const std::set<int>& cardsOfTheSequencer)
{
    std::vector<ByteStreamDevice> devices;
    // Only files directly in /dev/snd, sorted so that the indices stay the same between listings
    // while the nodes do.
    auto nodes = juce::File("/dev/snd").findChildFiles(juce::File::findFiles, false, "midiC*D*");
    nodes.sort();
    // A card the sequencer offers is listed there once, not a second time as its raw nodes.
    for (const auto& node : nodes)
        if (cardsOfTheSequencer.count(cardAndDevice(node).first) == 0)
            devices.push_back(
                {rawDeviceName(node), node.getFullPathName(), ByteStreamConnection::Kind::deviceNode});

    // Colon-separated paths, each listed under its own path as name; "a::b" gives two sockets,
    // because empty entries are skipped.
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
    // Every device is listed for both directions, since a stream carries both.
    return getInputDeviceNames();
}

bool ByteStreamBackend::devicesChanged()
{
    juce::StringArray paths;
    for (const auto& device : listDevices())
        paths.add(device.path);
    std::lock_guard<std::mutex> guard(lock);
    // The first call only stores a baseline and reports no change.
    const auto changed = watching && paths != listedPaths;
    watching = true;
    listedPaths = paths;
    return changed;
}

std::shared_ptr<ByteStreamConnection> ByteStreamBackend::connect(int index)
{
    const auto devices = listDevices();
    if (index < 0 || index >= static_cast<int>(devices.size()))
        return nullptr;
    const auto& device = devices[static_cast<size_t>(index)];
    std::lock_guard<std::mutex> guard(lock);
    // A live connection to the same path is reused; the weak pointer expires once every wrapper
    // holding it is gone.
    if (auto existing = connections[device.path].lock())
        return existing;
    // Whatever open returns is stored; a null result leaves an expired entry, so the next call
    // tries again.
    auto connection = ByteStreamConnection::open(device.path, device.kind, writeDeadlineMilliseconds);
    connections[device.path] = connection;
    return connection;
}

std::unique_ptr<MidiDeviceConnection> ByteStreamBackend::openInput(int index, MidiInputPort& port)
{
    auto connection = connect(index);
    if (connection == nullptr)
        return nullptr;
    // A null connection means no input can be opened, and the caller gets nullptr.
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
