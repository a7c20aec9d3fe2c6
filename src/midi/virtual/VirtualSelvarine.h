#pragma once

#include "midi/protocol/SysExFunction.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace midi
{

// How the virtual synthesizer behaves. Requests are counted from 1 over every
// System Exclusive message it receives; a fault set to 0 never happens.
struct VirtualSelvarineOptions
{
    int familyCode = 0x012C;
    int memberCode = 0;
    int channel = 0;
    int replyLatencyMilliseconds = 0;
    // 0 sends each reply at once; otherwise replies trickle out at this wire speed.
    int bytesPerSecond = 0;

    int dropReplyToRequest = 0;
    int loadErrorOnRequest = 0;
    // The dump answering this request loses its last data byte.
    int truncateDumpOnRequest = 0;
    // A message of another maker's device goes out before this request's reply.
    int foreignMessageOnRequest = 0;
    // Active sensing before every reply, and active sensing and a timing clock inside it.
    bool interleaveRealtime = false;

    // From SELVARINE_VIRTUAL_SYNTH_MEMBER, _CHANNEL, _LATENCY_MS and _BYTES_PER_SECOND.
    static VirtualSelvarineOptions fromEnvironment();
};

// A software selvarine: the synthesizer's memory behind its System Exclusive
// protocol. It answers the device inquiry, the port scan's search request and every
// dump request, and stores and acknowledges the dumps it is sent. Replies leave on
// its own thread, after the configured latency and at the configured speed.
class VirtualSelvarine
{
public:
    static constexpr int numPrograms = 200;
    static constexpr int programSize = 448;
    static constexpr int globalDataSize = 96;
    static constexpr int numTunings = 6;
    static constexpr int scaleSize = 384;
    static constexpr int octaveSize = 36;

    using Program = std::array<uint8_t, programSize>;
    using GlobalData = std::array<uint8_t, globalDataSize>;
    using Scale = std::array<uint8_t, scaleSize>;
    using Octave = std::array<uint8_t, octaveSize>;
    using ReplySink = std::function<void(const uint8_t* bytes, size_t length)>;

    explicit VirtualSelvarine(const VirtualSelvarineOptions& options = {});
    ~VirtualSelvarine();

    // Adds a receiver of the synthesizer's output; returns its key for removal.
    int addReplySink(ReplySink sink);
    // Waits for a send in progress.
    void removeReplySink(int key);
    // Bytes from the host, in any pieces.
    void receive(const uint8_t* bytes, size_t length);

    VirtualSelvarineOptions getOptions() const;
    void setOptions(const VirtualSelvarineOptions& options);

    Program getProgram(int number) const;
    void setProgram(int number, const Program& program);
    GlobalData getGlobalData() const;
    void setGlobalData(const GlobalData& data);
    Scale getScale(int index) const;
    void setScale(int index, const Scale& scale);
    Octave getOctave(int index) const;
    void setOctave(int index, const Octave& octave);
    Program getCurrentProgram() const;
    Scale getCurrentScale() const;
    Octave getCurrentOctave() const;

    // Every System Exclusive message received, in order.
    std::vector<std::vector<uint8_t>> getReceivedMessages() const;
    void clearReceivedMessages();
    // True when every reply has been handed to the sink.
    bool isIdle() const;

    // The program name in bytes 4-15, without the padding.
    static std::string programName(const Program& program);

private:
    using Message = std::vector<uint8_t>;

    void loadFactoryMemory();
    void handleMessage(const Message& message);
    std::vector<Message> answer(const Message& message, int requestNumber);
    std::vector<Message> answerMaker(const Message& message);
    Message header(SysExFunction function) const;
    Message acknowledgement(SysExFunction function) const;
    void queueReplies(std::vector<Message> replies);
    void sendLoop();

    mutable std::mutex memoryLock;
    VirtualSelvarineOptions options;
    std::array<Program, numPrograms> programs{};
    GlobalData globalData{};
    std::array<Scale, numTunings> scales{};
    std::array<Octave, numTunings> octaves{};
    Program currentProgram{};
    Scale currentScale{};
    Octave currentOctave{};
    std::vector<Message> received;
    int requestCount = 0;
    std::mutex receiveLock;
    Message incoming;
    bool inExclusive = false;

    mutable std::mutex sendLock;
    std::condition_variable sendWake;
    struct Pending
    {
        std::chrono::steady_clock::time_point due;
        Message bytes;
    };
    std::deque<Pending> pending;
    bool sending = false;
    bool stopping = false;
    std::mutex sinkLock;
    std::vector<std::pair<int, ReplySink>> replySinks;
    int nextSinkKey = 1;
    std::thread sender;
};

} // namespace midi
