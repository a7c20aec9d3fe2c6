/*
 * Reaches MIDI devices through the ALSA sequencer. A listing walks every client except the system
 * client through one shared query client. It keeps the ports whose capability bits include both
 * the access right and the subscription right for the wanted direction. Each opened input or
 * output is a separate sequencer client with a port of its own connected to the device's port. An
 * input also subscribes to the system announce port, so that passOn can mark it gone when its
 * source exits. devicesChanged uses a further shared client, subscribed to the announcements, and
 * compares a fresh listing with the one it stored before, under lock.
 */
#include "midi/port/AlsaSequencerBackend.h"

#include "midi/port/MidiInputPort.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

namespace midi
{

namespace
{

// The client name under which every client opened here appears to other sequencer programs.
constexpr const char* clientName = "selvarine Sound Librarian";
// The pieces a System Exclusive message is sent in: a sequencer event holds its bytes in the
// client's memory pool, which a long message would fill.
constexpr size_t sysExPieceSize = 256;
// One deadline for a whole send, every System Exclusive piece included, while the output pool
// stays full.
constexpr int sendDeadlineMilliseconds = 2000;
// Size of each input client's event pool, in events.
constexpr size_t inputPoolEvents = 1000;

snd_seq_t* openClient(int mode)
{
    snd_seq_t* handle = nullptr;
    // Opened non-blocking, so that reading an empty queue and writing into a full pool both return
    // -EAGAIN instead of waiting; any failure gives nullptr.
    if (snd_seq_open(&handle, "hw", mode, SND_SEQ_NONBLOCK) < 0)
        return nullptr;
    snd_seq_set_client_name(handle, clientName);
    return handle;
}

// Our own port carries no subscription rights, so no program, this one included, lists it.
int createOwnPort(snd_seq_t* handle, unsigned int capability)
{
    // Returns the new port's number, or a negative ALSA error.
    return snd_seq_create_simple_port(handle, "selvarine Sound Librarian", capability,
                                      SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
}

bool portExists(snd_seq_t* handle, int client, int port)
{
    snd_seq_port_info_t* info = nullptr;
    snd_seq_port_info_alloca(&info);
    // 0 only while the client and port are still known to the sequencer; isAlive calls this on
    // every check.
    return snd_seq_get_any_port_info(handle, client, port, info) == 0;
}

class SequencerInput : public MidiDeviceConnection
{
public:
    SequencerInput(const AlsaSequencerBackend::SequencerPort& source, MidiInputPort& inputPort)
        : port(inputPort), sourceClient(source.client), sourcePort(source.port)
    {
        // Each early return leaves fd at -1, which openFailure reports as a failure.
        handle = openClient(SND_SEQ_OPEN_INPUT);
        if (handle == nullptr)
            return;
        ownPort = createOwnPort(handle, SND_SEQ_PORT_CAP_WRITE);
        if (ownPort < 0)
            return;
        // Room for a whole reply's pieces while the reader is busy.
        snd_seq_set_client_pool_input(handle, inputPoolEvents);
        // The announcements first, so that a device going away right after the connection is heard.
        snd_seq_connect_from(handle, ownPort, SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE);
        const auto connected = snd_seq_connect_from(handle, ownPort, sourceClient, sourcePort);
        if (connected < 0)
        {
            // ALSA errors are negative errno values; the sign is flipped so that openInput can
            // store the value in errno.
            failure = -connected;
            return;
        }
        pollfd descriptor{};
        // The one descriptor that the reading thread polls; without it, openFailure reports
        // ENODEV.
        if (snd_seq_poll_descriptors(handle, &descriptor, 1, POLLIN) == 1)
            fd = descriptor.fd;
    }

    ~SequencerInput() override
    {
        if (handle != nullptr)
            snd_seq_close(handle);
    }

    // 0 when open, else why not (an errno value).
    int openFailure() const { return fd >= 0 ? 0 : (failure != 0 ? failure : ENODEV); }

    bool send(const uint8_t*, size_t) override { return false; }
    // Alive until a read fails or passOn reports the source gone, and only while the source port
    // still exists.
    bool isAlive() const override { return !gone && portExists(handle, sourceClient, sourcePort); }
    int inputDescriptor() const override { return fd; }

    // Drains every queued event and returns true once the queue is empty at -EAGAIN; false only
    // when reading itself fails. An exit announcement for the source only marks gone, and reading
    // goes on.
    bool readInput() override
    {
        for (;;)
        {
            snd_seq_event_t* event = nullptr;
            const auto result = snd_seq_event_input(handle, &event);
            if (result == -EAGAIN)
                return true;
            // Events were lost while nobody read: the port layer sees a message cut short.
            if (result == -ENOSPC)
                continue;
            if (result < 0 || event == nullptr)
            {
                gone = true;
                return false;
            }
            if (!AlsaSequencerBackend::passOn(*event, port, sourceClient, sourcePort))
                gone = true;
        }
    }

private:
    MidiInputPort& port;
    const int sourceClient;
    const int sourcePort;
    snd_seq_t* handle = nullptr;
    int ownPort = -1;
    int fd = -1;
    int failure = 0;
    std::atomic<bool> gone{false};
};

class SequencerOutput : public MidiDeviceConnection
{
public:
    explicit SequencerOutput(const AlsaSequencerBackend::SequencerPort& destination)
        : destinationClient(destination.client), destinationPort(destination.port)
    {
        handle = openClient(SND_SEQ_OPEN_OUTPUT);
        if (handle == nullptr)
            return;
        // READ capability, because this port is the source of the events sent to the device.
        ownPort = createOwnPort(handle, SND_SEQ_PORT_CAP_READ);
        if (ownPort < 0)
            return;
        const auto connected = snd_seq_connect_to(handle, ownPort, destinationClient, destinationPort);
        // A failed connection is remembered but construction goes on; openFailure then reports the
        // errno value.
        if (connected < 0)
            failure = -connected;
        // The encoder is used only for short messages; System Exclusive bypasses it in
        // sysExPieceSize pieces.
        if (snd_midi_event_new(sysExPieceSize, &encoder) < 0)
            encoder = nullptr;
    }

    ~SequencerOutput() override
    {
        if (encoder != nullptr)
            snd_midi_event_free(encoder);
        if (handle != nullptr)
            snd_seq_close(handle);
    }

    int openFailure() const
    {
        // Any missing resource counts as ENODEV; otherwise the connection's error, with 0 meaning
        // open.
        if (handle == nullptr || ownPort < 0 || encoder == nullptr)
            return ENODEV;
        return failure;
    }

    // The port layer sends one whole System Exclusive message or one short message at a time.
    bool send(const uint8_t* bytes, size_t length) override
    {
        // Once a delivery has failed, the connection stays broken and every later send fails at
        // once.
        if (broken || length == 0)
            return false;
        // Cleared at each start, so that abortSend stops only a send that is in progress.
        aborted = false;
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(sendDeadlineMilliseconds);
        if (bytes[0] == 0xF0)
        {
            // A message of 600 bytes goes out as pieces of 256, 256 and 88 bytes, from offsets 0,
            // 256 and 512.
            for (size_t offset = 0; offset < length; offset += sysExPieceSize)
            {
                snd_seq_event_t event;
                snd_seq_ev_clear(&event);
                snd_seq_ev_set_sysex(&event,
                                     static_cast<unsigned int>(std::min(sysExPieceSize, length - offset)),
                                     const_cast<uint8_t*>(bytes + offset));
                if (!deliver(event, deadline))
                    return false;
            }
            return true;
        }
        snd_seq_event_t event;
        snd_seq_ev_clear(&event);
        // Resetting drops any state left by the previous message, so the encoding starts from
        // these bytes alone.
        snd_midi_event_reset_encode(encoder);
        // Bytes that make no complete event fail here without marking the connection broken.
        if (snd_midi_event_encode(encoder, bytes, static_cast<long>(length), &event) <= 0 ||
            event.type == SND_SEQ_EVENT_NONE)
            return false;
        return deliver(event, deadline);
    }

    void abortSend() override { aborted = true; }

    bool isAlive() const override
    {
        return !broken && portExists(handle, destinationClient, destinationPort);
    }

private:
    bool deliver(snd_seq_event_t& event, std::chrono::steady_clock::time_point deadline)
    {
        snd_seq_ev_set_source(&event, ownPort);
        snd_seq_ev_set_dest(&event, destinationClient, destinationPort);
        // Direct delivery skips the sequencer's queue, so the event goes out without a timestamp.
        snd_seq_ev_set_direct(&event);
        for (;;)
        {
            const auto result = snd_seq_event_output_direct(handle, &event);
            if (result >= 0)
                return true;
            // Only a full memory pool is worth waiting for; anything else means the device is gone.
            if (result != -EAGAIN || aborted || std::chrono::steady_clock::now() > deadline)
            {
                broken = true;
                return false;
            }
            // Polls every millisecond until the pool has room, the send is aborted, or the
            // deadline passes.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    const int destinationClient;
    const int destinationPort;
    snd_seq_t* handle = nullptr;
    snd_midi_event_t* encoder = nullptr;
    int ownPort = -1;
    int failure = 0;
    std::atomic<bool> broken{false};
    std::atomic<bool> aborted{false};
};

} // namespace

AlsaSequencerBackend::AlsaSequencerBackend() = default;

AlsaSequencerBackend::~AlsaSequencerBackend()
{
    // Closes both shared clients; either one may never have been opened.
    for (auto* handle : {query, announcements})
        if (handle != nullptr)
            snd_seq_close(handle);
}

bool AlsaSequencerBackend::devicesChanged()
{
    // Without the sequencer device, nothing is ever reported as changed.
    if (!sequencerPresent())
        return false;
    bool watching = false;
    {
        std::lock_guard<std::mutex> guard(lock);
        // Read before announced() may open the announcement client, so the call that opens it only
        // stores the listing as a baseline and reports no change.
        watching = announcements != nullptr;
    }
    // No announcements means the stored listing is kept and no listing is done.
    if (!announced())
        return false;
    juce::StringArray ports;
    for (const auto input : {true, false})
        for (const auto& port : listPorts(input))
            ports.add(juce::String(port.client) + ":" + juce::String(port.port) + " " + port.name);
    std::lock_guard<std::mutex> guard(lock);
    // Compares against the last listing, then keeps the new one for the next call.
    const auto changed = watching && ports != listedPorts;
    listedPorts = ports;
    return changed;
}

bool AlsaSequencerBackend::announced()
{
    std::lock_guard<std::mutex> guard(lock);
    if (announcements == nullptr)
    {
        announcements = openClient(SND_SEQ_OPEN_INPUT);
        if (announcements == nullptr)
            return false;
        const auto own = createOwnPort(announcements, SND_SEQ_PORT_CAP_WRITE);
        if (own < 0 ||
            snd_seq_connect_from(announcements, own, SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE) < 0)
        {
            // On a failed subscription the client is closed and reset, so the next call tries
            // again; it still returns true, so the caller lists the ports.
            snd_seq_close(announcements);
            announcements = nullptr;
        }
        // The ports as they are when watching starts.
        return true;
    }
    bool changed = false;
    snd_seq_event_t* event = nullptr;
    // Drains every pending event until the queue is empty.
    for (auto result = snd_seq_event_input(announcements, &event); result != -EAGAIN;
         result = snd_seq_event_input(announcements, &event))
    {
        // Events were lost, and some of them may have been announcements, so this counts as a
        // change.
        if (result == -ENOSPC)
        {
            changed = true;
            continue;
        }
        if (result < 0 || event == nullptr)
            break;
        switch (event->type)
        {
        case SND_SEQ_EVENT_CLIENT_START:
        case SND_SEQ_EVENT_CLIENT_EXIT:
        case SND_SEQ_EVENT_PORT_START:
        case SND_SEQ_EVENT_PORT_EXIT:
            changed = true;
            break;
        default:
            break;
        }
    }
    return changed;
}

bool AlsaSequencerBackend::passOn(const snd_seq_event& event, MidiInputPort& port, int sourceClient,
                                  int sourcePort)
{
    const auto channel = static_cast<uint32_t>(event.data.note.channel & 0x0F);
    // Packs a short message with the status in the low byte and each data byte, cut to 7 bits,
    // above it. A note-on for channel 2, note 60, velocity 100 gives 0x92 | 60 << 8 | 100 << 16.
    const auto word = [](uint32_t status, uint32_t first, uint32_t second)
    { return status | (first & 0x7F) << 8 | (second & 0x7F) << 16; };
    switch (event.type)
    {
    case SND_SEQ_EVENT_SYSEX:
        // Each piece's bytes go to the port as they arrive; the port puts the message back
        // together.
        port.receiveBytes(static_cast<const uint8_t*>(event.data.ext.ptr), event.data.ext.len);
        return true;
    case SND_SEQ_EVENT_CLIENT_EXIT:
        // The exit of any other client is ignored.
        return event.data.addr.client != sourceClient;
    case SND_SEQ_EVENT_PORT_EXIT:
        return event.data.addr.client != sourceClient || event.data.addr.port != sourcePort;
    case SND_SEQ_EVENT_NOTEON:
        port.receiveShortMessage(word(0x90 | channel, event.data.note.note, event.data.note.velocity));
        return true;
    case SND_SEQ_EVENT_NOTEOFF:
        port.receiveShortMessage(word(0x80 | channel, event.data.note.note, event.data.note.velocity));
        return true;
    case SND_SEQ_EVENT_KEYPRESS:
        port.receiveShortMessage(word(0xA0 | channel, event.data.note.note, event.data.note.velocity));
        return true;
    case SND_SEQ_EVENT_CONTROLLER:
        port.receiveShortMessage(word(0xB0 | (event.data.control.channel & 0x0F),
                                      static_cast<uint32_t>(event.data.control.param),
                                      static_cast<uint32_t>(event.data.control.value)));
        return true;
    case SND_SEQ_EVENT_PGMCHANGE:
        port.receiveShortMessage(word(0xC0 | (event.data.control.channel & 0x0F),
                                      static_cast<uint32_t>(event.data.control.value), 0));
        return true;
    case SND_SEQ_EVENT_CHANPRESS:
        port.receiveShortMessage(word(0xD0 | (event.data.control.channel & 0x0F),
                                      static_cast<uint32_t>(event.data.control.value), 0));
        return true;
    case SND_SEQ_EVENT_PITCHBEND:
    {
        // The sequencer's -8192 to 8191 becomes 0 to 16383: the low 7 bits first, then value >> 7.
        // A centred 0 gives 8192, which is an LSB of 0 and an MSB of 0x40.
        const auto value = static_cast<uint32_t>(event.data.control.value + 8192);
        port.receiveShortMessage(word(0xE0 | (event.data.control.channel & 0x0F), value, value >> 7));
        return true;
    }
    default:
        // Every other event type is dropped, and the source counts as still present.
        return true;
    }
}

// Without the sequencer device the ALSA library would only complain on every query.
bool AlsaSequencerBackend::sequencerPresent()
{
    return juce::File("/dev/snd/seq").exists();
}

std::vector<AlsaSequencerBackend::SequencerPort> AlsaSequencerBackend::listPorts(bool input)
{
    std::vector<SequencerPort> ports;
    if (!sequencerPresent())
        return ports;
    std::lock_guard<std::mutex> guard(lock);
    // The query client is opened on the first listing and then kept for all later ones, under the
    // lock.
    if (query == nullptr && (query = openClient(SND_SEQ_OPEN_DUPLEX)) == nullptr)
        return ports;
    // An input needs a port that can be read and subscribed to for reading; an output needs one
    // that can be written and subscribed to for writing.
    const unsigned int wanted = input ? SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ
                                      : SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;
    snd_seq_client_info_t* client = nullptr;
    snd_seq_port_info_t* port = nullptr;
    snd_seq_client_info_alloca(&client);
    snd_seq_port_info_alloca(&port);
    // -1 makes the walk start with the first client.
    snd_seq_client_info_set_client(client, -1);
    while (snd_seq_query_next_client(query, client) == 0)
    {
        const auto clientNumber = snd_seq_client_info_get_client(client);
        // The system client carries the timer and announcement ports, which are not devices.
        if (clientNumber == SND_SEQ_CLIENT_SYSTEM)
            continue;
        snd_seq_port_info_set_client(port, clientNumber);
        snd_seq_port_info_set_port(port, -1);
        while (snd_seq_query_next_port(query, port) == 0)
            if ((snd_seq_port_info_get_capability(port) & wanted) == wanted)
                ports.push_back({clientNumber, snd_seq_port_info_get_port(port),
                                 juce::String::fromUTF8(snd_seq_port_info_get_name(port)),
                                 snd_seq_client_info_get_card(client)});
    }
    return ports;
}

std::set<int> AlsaSequencerBackend::cardsWithPorts()
{
    std::set<int> cards;
    for (const auto input : {true, false})
        for (const auto& port : listPorts(input))
            if (port.card >= 0)
                cards.insert(port.card);
    return cards;
}

static juce::StringArray namesOf(const std::vector<AlsaSequencerBackend::SequencerPort>& ports)
{
    juce::StringArray names;
    for (const auto& port : ports)
        names.add(port.name);
    return names;
}

juce::StringArray AlsaSequencerBackend::getInputDeviceNames()
{
    return namesOf(listPorts(true));
}

juce::StringArray AlsaSequencerBackend::getOutputDeviceNames()
{
    return namesOf(listPorts(false));
}

std::unique_ptr<MidiDeviceConnection> AlsaSequencerBackend::openInput(int index, MidiInputPort& port)
{
    const auto ports = listPorts(true);
    // The index points into a listing made just now, so it names the same port as an earlier name
    // list only while the ports have not changed.
    if (index < 0 || index >= static_cast<int>(ports.size()))
        return nullptr;
    auto connection = std::make_unique<SequencerInput>(ports[static_cast<size_t>(index)], port);
    if (const auto failure = connection->openFailure())
    {
        // A failed open returns nullptr with errno telling the reason.
        errno = failure;
        return nullptr;
    }
    return connection;
}

std::unique_ptr<MidiDeviceConnection> AlsaSequencerBackend::openOutput(int index)
{
    const auto ports = listPorts(false);
    if (index < 0 || index >= static_cast<int>(ports.size()))
        return nullptr;
    auto connection = std::make_unique<SequencerOutput>(ports[static_cast<size_t>(index)]);
    if (const auto failure = connection->openFailure())
    {
        errno = failure;
        return nullptr;
    }
    return connection;
}

} // namespace midi
