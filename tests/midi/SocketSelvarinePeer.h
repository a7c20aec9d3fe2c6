#pragma once

// A stand-in synthesizer on a Unix socket, written independently of the
// program's own message code: it keeps a memory, answers the device inquiry and
// dump requests, stores and acknowledges dumps, and lets a test replace any
// answer. Reached through SELVARINE_MIDI_SOCKETS like any socket device.
// Its packing and messages repeat the program's protocol code on purpose, so that they check it.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test_support
{

class SocketSelvarinePeer
{
public:
    using Message = std::vector<uint8_t>;
    // Gets each message from the host with its number (from 1) and the peer's own
    // answer; returns what is really sent back.
    using Script =
        std::function<std::vector<Message>(const Message& request, int number, std::vector<Message> answer)>;

    static constexpr int family = 0x012C;

    // An empty path serves no socket: another transport hands messages to respond().
    explicit SocketSelvarinePeer(std::string socketPath, int channel = 0, int memberCode = 0);
    ~SocketSelvarinePeer();

    const std::string& path() const { return socketPath; }
    void setScript(Script newScript);
    void setReplyLatency(int milliseconds) { latencyMilliseconds = milliseconds; }

    std::vector<Message> received() const;
    // The numbers of the program dumps received, in order.
    std::vector<int> programDumpsReceived() const;
    void clearReceived();

    std::array<std::array<uint8_t, 448>, 200> programs{};
    std::array<uint8_t, 96> global{};
    std::array<std::array<uint8_t, 384>, 6> scales{};
    std::array<std::array<uint8_t, 36>, 6> octaves{};
    std::array<uint8_t, 448> currentProgram{};
    std::array<uint8_t, 384> currentScale{};
    std::array<uint8_t, 36> currentOctave{};

    // Replies of the peer's own making, for scripts.
    Message acknowledgement(uint8_t function) const;
    Message inquiryReply(uint8_t maker, int member, int replyChannel) const;

    // A memory of its own for each seed (0: the one it starts with), with favorites that
    // name programs, as a library keeps them.
    void seedMemory(int seed);
    // A digest of the whole memory, current program and tunings included.
    uint64_t memoryDigest() const;

    // Records a whole message from the host and returns the replies to send, after the
    // script and the reply latency.
    std::vector<Message> respond(const Message& message);

    static std::vector<uint8_t> pack(const uint8_t* data, size_t size);
    static std::vector<uint8_t> unpack(const uint8_t* packed, size_t size);

private:
    std::vector<Message> answer(const Message& request);
    Message header(uint8_t function) const;
    void serve();
    void handle(int connection, const Message& message);

    std::string socketPath;
    int channel;
    int memberCode;
    int listener = -1;
    std::atomic<bool> stopping{false};
    std::atomic<int> latencyMilliseconds{0};
    mutable std::mutex lock;
    Script script;
    std::vector<Message> messages;
    std::thread thread;
};

} // namespace test_support
