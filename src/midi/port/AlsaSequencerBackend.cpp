#include "midi/port/AlsaSequencerBackend.h"

#include "midi/port/MidiInputPort.h"
#include "midi/port/SysExBuffer.h"

#include <juce_audio_devices/juce_audio_devices.h>

namespace midi
{

namespace
{

// The sequencer tells nothing when a device goes; it is gone once it is no longer listed.
bool isListed(const juce::Array<juce::MidiDeviceInfo>& devices, const juce::String& identifier)
{
    for (const auto& device : devices)
        if (device.identifier == identifier)
            return true;
    return false;
}

class AlsaInputConnection : public MidiDeviceConnection, private juce::MidiInputCallback
{
public:
    AlsaInputConnection(const juce::String& identifier, MidiInputPort& inputPort) : port(inputPort)
    {
        input = juce::MidiInput::openDevice(identifier, this);
        if (input != nullptr)
            input->start();
    }

    ~AlsaInputConnection() override
    {
        if (input != nullptr)
            input->stop();
        input.reset();
    }

    bool isOpen() const { return input != nullptr; }
    bool send(const uint8_t*, size_t) override { return false; }
    bool isAlive() const override
    {
        return isListed(juce::MidiInput::getAvailableDevices(), input->getIdentifier());
    }

private:
    void handleIncomingMidiMessage(juce::MidiInput*, const juce::MidiMessage& message) override
    {
        AlsaSequencerBackend::passOn(message, port);
    }

    MidiInputPort& port;
    std::unique_ptr<juce::MidiInput> input;
};

class AlsaOutputConnection : public MidiDeviceConnection
{
public:
    explicit AlsaOutputConnection(std::unique_ptr<juce::MidiOutput> device) : output(std::move(device)) {}

    bool send(const uint8_t* bytes, size_t length) override
    {
        if (length == 0)
            return false;
        output->sendMessageNow(juce::MidiMessage(bytes, static_cast<int>(length)));
        return true;
    }

    bool isAlive() const override
    {
        return isListed(juce::MidiOutput::getAvailableDevices(), output->getIdentifier());
    }

private:
    std::unique_ptr<juce::MidiOutput> output;
};

juce::StringArray namesOf(const juce::Array<juce::MidiDeviceInfo>& devices)
{
    juce::StringArray names;
    for (const auto& device : devices)
        names.add(device.name);
    return names;
}

} // namespace

void AlsaSequencerBackend::passOn(const juce::MidiMessage& message, MidiInputPort& port)
{
    const auto* bytes = message.getRawData();
    const auto size = message.getRawDataSize();
    if (size <= 0)
        return;
    if (message.isSysEx())
    {
        if (static_cast<size_t>(size) <= SysExBuffer::maximumSize)
            port.receiveBytes(bytes, static_cast<size_t>(size));
        return;
    }
    uint32_t word = 0;
    for (int i = 0; i < std::min(size, 3); ++i)
        word |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    port.receiveShortMessage(word);
}

// Without the sequencer device the ALSA library would only complain on every query.
bool AlsaSequencerBackend::sequencerPresent()
{
    return juce::File("/dev/snd/seq").exists();
}

juce::StringArray AlsaSequencerBackend::getInputDeviceNames()
{
    if (!sequencerPresent())
        return {};
    return namesOf(juce::MidiInput::getAvailableDevices());
}

juce::StringArray AlsaSequencerBackend::getOutputDeviceNames()
{
    if (!sequencerPresent())
        return {};
    return namesOf(juce::MidiOutput::getAvailableDevices());
}

std::unique_ptr<MidiDeviceConnection> AlsaSequencerBackend::openInput(int index, MidiInputPort& port)
{
    if (!sequencerPresent())
        return nullptr;
    const auto devices = juce::MidiInput::getAvailableDevices();
    if (index < 0 || index >= devices.size())
        return nullptr;
    auto connection = std::make_unique<AlsaInputConnection>(devices[index].identifier, port);
    if (!connection->isOpen())
        return nullptr;
    return connection;
}

std::unique_ptr<MidiDeviceConnection> AlsaSequencerBackend::openOutput(int index)
{
    if (!sequencerPresent())
        return nullptr;
    const auto devices = juce::MidiOutput::getAvailableDevices();
    if (index < 0 || index >= devices.size())
        return nullptr;
    auto output = juce::MidiOutput::openDevice(devices[index].identifier);
    if (output == nullptr)
        return nullptr;
    return std::make_unique<AlsaOutputConnection>(std::move(output));
}

} // namespace midi
