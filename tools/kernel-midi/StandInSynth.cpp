// A stand-in synthesizer on a real ALSA device, for the kernel MIDI stage
// (scripts/kernel-midi.sh): the test peer's memory and replies, spoken on a raw
// MIDI node or through a sequencer port of our own connected to a named port.
//
//   selvarine-standin-synth --raw /dev/snd/midiC0D0 [options]
//   selvarine-standin-synth --seq "VirMIDI 0-0" [options]
//   selvarine-standin-synth --hold /dev/snd/midiC0D0     (opens every free subdevice and waits)
// options:
//   --seed N           a memory of its own for each N (0: the test peer's)
//   --state FILE       writes a digest of its memory there at start and after every write
//   --syx FILE         writes its 200 programs there at start, as the dumps it would send
//   --latency MS       waits that long before each reply
//   --endless-sysex N  follows its reply to the first message with a System Exclusive message
//                      of N data bytes and no end
// Prints "ready" once it listens; ends when the device goes away or on SIGTERM.

#include "midi/SocketSelvarinePeer.h"
#include "midi/SysExMessageReader.h"

#include <algorithm>
#include <alsa/asoundlib.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

using Message = test_support::SocketSelvarinePeer::Message;

// Set only by the signal handler and polled by the main loop and by hold(). The volatile
// sig_atomic_t type makes the handler's write visible once the interrupted code resumes.
volatile std::sig_atomic_t stopping = 0;

// Handles both SIGTERM and SIGINT. It only raises the flag, so each loop notices it on its next
// pass; the receive polls time out every 200 ms, so that happens soon.
void onSignal(int)
{
    stopping = 1;
}

// Writes the memory digest to a sibling ".new" file as 16 hex digits and a newline, then renames
// it over the path. A reader of the path therefore finds either the old line or the whole new one.
// An empty path turns this off, and a failed open is skipped without a word.
void writeState(const std::string& path, const test_support::SocketSelvarinePeer& peer)
{
    if (path.empty())
        return;
    const auto temporary = path + ".new";
    if (auto* file = std::fopen(temporary.c_str(), "w"))
    {
        std::fprintf(file, "%016llx\n", static_cast<unsigned long long>(peer.memoryDigest()));
        std::fclose(file);
        std::rename(temporary.c_str(), path.c_str());
    }
}

// The byte channel to the host. main keeps one behind a pointer, calls receive in a loop, and
// calls send from the reader callback for each reply.
class Transport
{
public:
    virtual ~Transport() = default;
    virtual bool send(const Message& bytes) = 0;
    // Waits a little for the host's bytes; false once the device is gone.
    virtual bool receive(std::vector<uint8_t>& bytes) = 0;
};

class RawTransport : public Transport
{
public:
    // The descriptor is opened blocking; receive polls first, so read runs only when bytes are
    // waiting. A failed open leaves fd at -1 with errno set, and main prints that errno.
    explicit RawTransport(const char* path) : fd(::open(path, O_RDWR | O_CLOEXEC)) {}
    ~RawTransport() override
    {
        if (fd >= 0)
            ::close(fd);
    }
    bool isOpen() const { return fd >= 0; }

    // Loops until every byte is written, because write may take fewer than asked. EINTR retries;
    // any other error or a zero-length write counts as failure.
    bool send(const Message& bytes) override
    {
        size_t sent = 0;
        while (sent < bytes.size())
        {
            const auto written = ::write(fd, bytes.data() + sent, bytes.size() - sent);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            sent += static_cast<size_t>(written);
        }
        return true;
    }

    // Waits at most 200 ms. On a timeout or an interrupted poll it returns true with bytes
    // untouched, so the caller simply comes round again. Error, hang-up, an invalid descriptor or
    // end of file mean the device went away.
    bool receive(std::vector<uint8_t>& bytes) override
    {
        pollfd watched{fd, POLLIN, 0};
        const auto ready = ::poll(&watched, 1, 200);
        if (ready < 0)
            return errno == EINTR;
        if (ready == 0)
            return true;
        if ((watched.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0)
            return false;
        uint8_t buffer[4096];
        const auto count = ::read(fd, buffer, sizeof(buffer));
        // EAGAIN counts as "nothing this time", not as a lost device.
        if (count < 0)
            return errno == EINTR || errno == EAGAIN;
        if (count == 0)
            return false;
        // Replaces the vector's contents with up to 4096 bytes. A message split across calls is
        // put back together by the reader in main.
        bytes.assign(buffer, buffer + count);
        return true;
    }

private:
    int fd;
};

// Talks through a sequencer client with one port of its own. That port is connected in both
// directions to the first port whose name matches exactly.
class SequencerTransport : public Transport
{
public:
    explicit SequencerTransport(const std::string& portName)
    {
        if (snd_seq_open(&handle, "hw", SND_SEQ_OPEN_DUPLEX, 0) < 0)
        {
            handle = nullptr;
            return;
        }
        snd_seq_set_client_name(handle, "selvarine stand-in");
        // The port is readable and writable so the connection can run both ways.
        ownPort = snd_seq_create_simple_port(handle, "selvarine stand-in",
                                             SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_WRITE,
                                             SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
        snd_seq_client_info_t* client = nullptr;
        snd_seq_port_info_t* port = nullptr;
        snd_seq_client_info_alloca(&client);
        snd_seq_port_info_alloca(&port);
        // Starting at -1 makes query_next_client return the first client; the port query below
        // starts from -1 the same way.
        snd_seq_client_info_set_client(client, -1);
        // The inner break only leaves the port loop; the peerClient test is what stops the client
        // loop after a match.
        while (peerClient < 0 && snd_seq_query_next_client(handle, client) == 0)
        {
            snd_seq_port_info_set_client(port, snd_seq_client_info_get_client(client));
            snd_seq_port_info_set_port(port, -1);
            while (snd_seq_query_next_port(handle, port) == 0)
                if (portName == snd_seq_port_info_get_name(port))
                {
                    peerClient = snd_seq_port_info_get_client(port);
                    peerPort = snd_seq_port_info_get_port(port);
                    break;
                }
        }
        // Failing to find the port, or failing either connection, leaves peerClient at -1, which
        // isOpen reports as not connected.
        if (peerClient < 0 || snd_seq_connect_from(handle, ownPort, peerClient, peerPort) < 0 ||
            snd_seq_connect_to(handle, ownPort, peerClient, peerPort) < 0)
            peerClient = -1;
        // Subscribing to the system announce port delivers client and port exit events, which
        // receive uses to notice the peer leaving.
        snd_seq_connect_from(handle, ownPort, SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE);
    }

    ~SequencerTransport() override
    {
        if (handle != nullptr)
            snd_seq_close(handle);
    }

    bool isOpen() const { return handle != nullptr && peerClient >= 0; }

    // Splits the message into SysEx events of at most 256 bytes, sent straight to subscribers
    // without a queue. For example, 600 bytes go out as 256, 256 and 88.
    bool send(const Message& bytes) override
    {
        for (size_t offset = 0; offset < bytes.size(); offset += 256)
        {
            snd_seq_event_t event;
            snd_seq_ev_clear(&event);
            snd_seq_ev_set_source(&event, ownPort);
            snd_seq_ev_set_subs(&event);
            snd_seq_ev_set_direct(&event);
            snd_seq_ev_set_sysex(&event,
                                 static_cast<unsigned int>(std::min<size_t>(256, bytes.size() - offset)),
                                 const_cast<uint8_t*>(bytes.data() + offset));
            if (snd_seq_event_output_direct(handle, &event) < 0)
                return false;
        }
        return true;
    }

    // Waits up to 200 ms on the sequencer's first poll descriptor, then drains every pending
    // event, appending SysEx payloads to bytes. It appends rather than replaces, and main clears
    // the vector before each call. A failed poll or input error still counts as alive.
    bool receive(std::vector<uint8_t>& bytes) override
    {
        pollfd watched{};
        snd_seq_poll_descriptors(handle, &watched, 1, POLLIN);
        if (::poll(&watched, 1, 200) <= 0)
            return true;
        do
        {
            snd_seq_event_t* event = nullptr;
            if (snd_seq_event_input(handle, &event) < 0 || event == nullptr)
                return true;
            // Only the exit of the connected client, or of its connected port, ends the session;
            // announcements about other clients are passed over.
            if ((event->type == SND_SEQ_EVENT_CLIENT_EXIT && event->data.addr.client == peerClient) ||
                (event->type == SND_SEQ_EVENT_PORT_EXIT && event->data.addr.client == peerClient &&
                 event->data.addr.port == peerPort))
                return false;
            if (event->type == SND_SEQ_EVENT_SYSEX)
            {
                const auto* data = static_cast<const uint8_t*>(event->data.ext.ptr);
                bytes.insert(bytes.end(), data, data + event->data.ext.len);
            }
        } while (snd_seq_event_input_pending(handle, 0) > 0);
        return true;
    }

private:
    snd_seq_t* handle = nullptr;
    int ownPort = -1;
    int peerClient = -1;
    int peerPort = -1;
};

// Opens the node again and again, non-blocking, until an open fails, keeping every descriptor so
// no free subdevice is left. It then sleeps until the stopping flag is set. errno still holds the
// failed open's error when nothing was held.
int hold(const char* path)
{
    std::vector<int> held;
    for (;;)
    {
        const int fd = ::open(path, O_RDWR | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            break;
        held.push_back(fd);
    }
    if (held.empty())
    {
        std::fprintf(stderr, "cannot open %s: %s\n", path, std::strerror(errno));
        return 1;
    }
    std::printf("ready: holding %zu subdevices of %s\n", held.size(), path);
    std::fflush(stdout);
    // pause returns after any caught signal; the loop sleeps again unless stopping was set.
    while (stopping == 0)
        ::pause();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
    std::string raw, sequencer, statePath, syxPath;
    int seed = 0;
    int latency = 0;
    size_t endless = 0;
    // Options are read as name-value pairs, so a trailing name without a value is ignored and
    // unknown names are skipped. --hold acts at once and ignores whatever follows it.
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::string option = argv[i];
        if (option == "--hold")
            return hold(argv[i + 1]);
        if (option == "--raw")
            raw = argv[i + 1];
        else if (option == "--seq")
            sequencer = argv[i + 1];
        else if (option == "--seed")
            seed = std::atoi(argv[i + 1]);
        else if (option == "--state")
            statePath = argv[i + 1];
        else if (option == "--syx")
            syxPath = argv[i + 1];
        else if (option == "--latency")
            latency = std::atoi(argv[i + 1]);
        else if (option == "--endless-sysex")
            endless = static_cast<size_t>(std::atoll(argv[i + 1]));
    }

    test_support::SocketSelvarinePeer peer("");
    peer.seedMemory(seed);

    std::unique_ptr<Transport> transport;
    // When both are given, --raw wins over --seq.
    if (!raw.empty())
    {
        auto device = std::make_unique<RawTransport>(raw.c_str());
        if (!device->isOpen())
        {
            std::fprintf(stderr, "cannot open %s: %s\n", raw.c_str(), std::strerror(errno));
            return 1;
        }
        transport = std::move(device);
    }
    else if (!sequencer.empty())
    {
        auto port = std::make_unique<SequencerTransport>(sequencer);
        if (!port->isOpen())
        {
            std::fprintf(stderr, "cannot connect to the sequencer port %s\n", sequencer.c_str());
            return 1;
        }
        transport = std::move(port);
    }
    else
    {
        std::fprintf(stderr,
                     "usage: %s --raw NODE|--seq PORT|--hold NODE [--seed N] [--state FILE] "
                     "[--endless-sysex N]\n",
                     argv[0]);
        return 2;
    }

    // The first digest is written before "ready", so a test can read the starting state.
    writeState(statePath, peer);
    if (!syxPath.empty())
        if (auto* file = std::fopen(syxPath.c_str(), "wb"))
        {
            // Asks the peer for programs 0 to 199 and writes every reply in order. The number is
            // split into its low seven bits and the rest: 150 gives 22 and 1.
            for (int number = 0; number < 200; ++number)
            {
                const Message request{0xF0,
                                      0x42,
                                      0x30,
                                      0x00,
                                      0x01,
                                      0x2C,
                                      0x1C,
                                      static_cast<uint8_t>(number & 0x7F),
                                      static_cast<uint8_t>(number >> 7),
                                      0xF7};
                for (const auto& dump : peer.respond(request))
                    std::fwrite(dump.data(), 1, dump.size(), file);
            }
            std::fclose(file);
        }
    // Set only after the dump file is built, so the latency applies to the host's traffic.
    peer.setReplyLatency(latency);
    // Printed only once the transport is open and the files are written, so a waiting test can
    // begin sending.
    std::printf("ready\n");
    std::fflush(stdout);
    test_support::SysExMessageReader reader;
    int handled = 0;
    std::vector<uint8_t> bytes;
    bool alive = true;
    // alive drops when a send fails; the loop also ends on a lost device or a signal.
    while (alive && stopping == 0)
    {
        bytes.clear();
        if (!transport->receive(bytes))
            break;
        // The callback runs once for each complete message the reader assembles; one receive may
        // yield none, one or several.
        reader.feed(
            bytes.data(), bytes.size(),
            [&](const Message& message)
            {
                for (const auto& reply : peer.respond(message))
                    alive = alive && transport->send(reply);
                // Runs once, after the first message's replies. It sends 4096-byte chunks until at
                // least N bytes have gone, so N is rounded up to whole chunks: N = 5000 sends
                // 8192. Only the first chunk begins with 0xF0, and clearing endless keeps the
                // flood from repeating.
                if (endless > 0)
                {
                    // Data bytes only: the next reply's own first byte is what ends it.
                    Message flood(4096, 0x11);
                    flood[0] = 0xF0;
                    for (size_t sent = 0; alive && sent < endless; sent += flood.size())
                    {
                        alive = transport->send(flood);
                        flood[0] = 0x11;
                    }
                    endless = 0;
                    // A reader that fell behind has dropped what it could not take; the
                    // next reply comes once it has caught up.
                    ::sleep(1);
                }
                // How far a transfer has come, for a test that waits for it.
                if (++handled % 10 == 0)
                {
                    std::printf("handled %d\n", handled);
                    std::fflush(stdout);
                }
                // The size check keeps message[6] in range. Only messages with these values at
                // positions 1 and 6 rewrite the state file.
                if (message.size() > 7 && message[1] == 0x42 &&
                    (message[6] == 0x4C || message[6] == 0x44 || message[6] == 0x45 || message[6] == 0x51))
                    writeState(statePath, peer);
            });
    }
    // A failed send also ends with "the device went away".
    std::printf("stand-in: %s\n", stopping != 0 ? "stopped" : "the device went away");
    return 0;
}
