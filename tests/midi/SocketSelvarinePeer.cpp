/*
 * Plays a synthesizer for the MIDI tests. It keeps a memory of 200 programs, global data, six
 * scales and six octaves, plus current buffers, fills it with fixed patterns, and answers SysEx
 * requests on a Unix socket. serve accepts one connection at a time and splits its stream into
 * messages, and handle sends what respond returns. respond logs each message, has answer build the
 * default replies from memory, and lets a script replace them. Built with an empty path, the peer
 * is only a memory model.
 */
#include "SocketSelvarinePeer.h"

#include "SysExMessageReader.h"

#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace test_support
{

SocketSelvarinePeer::SocketSelvarinePeer(std::string pathToUse, int channelToUse, int member)
    : socketPath(std::move(pathToUse)), channel(channelToUse), memberCode(member)
{
    // Each program byte is n*31 + i*7 + (i%5)*64, kept to 8 bits. Program 1, byte 2 is 31 + 14 +
    // 128 = 173, so top bits are set and must survive packing.
    for (size_t n = 0; n < programs.size(); ++n)
        for (size_t i = 0; i < 448; ++i)
            programs[n][i] = static_cast<uint8_t>((n * 31 + i * 7 + (i % 5) * 64) & 0xFF);
    for (size_t i = 0; i < global.size(); ++i)
        global[i] = static_cast<uint8_t>(0x80 | (i * 3));
    for (size_t s = 0; s < 6; ++s)
    {
        for (size_t i = 0; i < 384; ++i)
            scales[s][i] = static_cast<uint8_t>((s * 13 + i) & 0x7F);
        for (size_t i = 0; i < 36; ++i)
            octaves[s][i] = static_cast<uint8_t>((s * 17 + i * 3) & 0x7F);
    }

    if (socketPath.empty())
        return;
    ::unlink(socketPath.c_str());
    listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The zeroed address keeps a terminator after at most size-1 characters.
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
    ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    ::listen(listener, 4);
    thread = std::thread([this] { serve(); });
}

SocketSelvarinePeer::~SocketSelvarinePeer()
{
    // No thread was started for an empty path.
    if (socketPath.empty())
        return;
    stopping = true;
    thread.join();
    ::close(listener);
    ::unlink(socketPath.c_str());
}

void SocketSelvarinePeer::setScript(Script newScript)
{
    const std::lock_guard<std::mutex> guard(lock);
    script = std::move(newScript);
}

void SocketSelvarinePeer::seedMemory(int seed)
{
    // Each program byte is XORed with seed*37 + i, so even seed 0 changes them: byte i becomes
    // byte XOR i.
    for (auto& program : programs)
        for (size_t i = 0; i < program.size(); ++i)
            program[i] = static_cast<uint8_t>(program[i] ^ (seed * 37 + i));
    // Favorites become (seed*11 + i*23) % 200, always a program number below 200; seed 0 gives 0,
    // 23, 46 and so on up to 161.
    for (size_t i = 0; i < 8; ++i)
        global[64 + i] = static_cast<uint8_t>((seed * 11 + i * 23) % 200);
    for (auto& scale : scales)
        for (auto& value : scale)
            value = static_cast<uint8_t>((value + seed) & 0x7F);
}

uint64_t SocketSelvarinePeer::memoryDigest() const
{
    // 64-bit FNV-1a over every memory area in a fixed order, current buffers included, so any
    // stored change alters the digest.
    uint64_t hash = 1469598103934665603ull;
    const auto add = [&hash](const uint8_t* bytes, size_t size)
    {
        for (size_t i = 0; i < size; ++i)
            hash = (hash ^ bytes[i]) * 1099511628211ull;
    };
    for (const auto& program : programs)
        add(program.data(), program.size());
    for (const auto& scale : scales)
        add(scale.data(), scale.size());
    for (const auto& octave : octaves)
        add(octave.data(), octave.size());
    add(global.data(), global.size());
    add(currentProgram.data(), currentProgram.size());
    add(currentScale.data(), currentScale.size());
    add(currentOctave.data(), currentOctave.size());
    return hash;
}

std::vector<SocketSelvarinePeer::Message> SocketSelvarinePeer::received() const
{
    const std::lock_guard<std::mutex> guard(lock);
    return messages;
}

std::vector<int> SocketSelvarinePeer::programDumpsReceived() const
{
    std::vector<int> numbers;
    for (const auto& m : received())
        if (m.size() == 522 && m[6] == 0x4C)
            numbers.push_back(m[7] | m[8] << 7);
    return numbers;
}

void SocketSelvarinePeer::clearReceived()
{
    const std::lock_guard<std::mutex> guard(lock);
    messages.clear();
}

std::vector<uint8_t> SocketSelvarinePeer::pack(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> out;
    // Each group of up to 7 bytes becomes one byte of their top bits (bit j for byte j), followed
    // by their low 7 bits. So 448 bytes pack to 512, and 96 pack to 110.
    for (size_t group = 0; group < size; group += 7)
    {
        const size_t count = size - group < 7 ? size - group : 7;
        uint8_t top = 0;
        for (size_t j = 0; j < count; ++j)
            if (data[group + j] & 0x80)
                top = static_cast<uint8_t>(top | (1 << j));
        out.push_back(top);
        for (size_t j = 0; j < count; ++j)
            out.push_back(data[group + j] & 0x7F);
    }
    return out;
}

std::vector<uint8_t> SocketSelvarinePeer::unpack(const uint8_t* packed, size_t size)
{
    std::vector<uint8_t> out;
    size_t position = 0;
    // size counts unpacked bytes; packed must hold every group that size needs.
    while (out.size() < size)
    {
        const uint8_t top = packed[position++];
        for (size_t j = 0; j < 7 && out.size() < size; ++j)
            out.push_back(static_cast<uint8_t>(packed[position++] | (((top >> j) & 1) << 7)));
    }
    return out;
}

SocketSelvarinePeer::Message SocketSelvarinePeer::header(uint8_t function) const
{
    // answer checks bytes 1, 4 and 5 of incoming messages against this same shape.
    return {0xF0, 0x42, static_cast<uint8_t>(0x30 | channel), 0x00, 0x01, 0x2C, function};
}

SocketSelvarinePeer::Message SocketSelvarinePeer::acknowledgement(uint8_t function) const
{
    auto message = header(function);
    message.push_back(0xF7);
    return message;
}

SocketSelvarinePeer::Message SocketSelvarinePeer::inquiryReply(uint8_t maker, int member,
                                                               int replyChannel) const
{
    // The member code is split into two 7-bit bytes, low first.
    return {0xF0,
            0x7E,
            static_cast<uint8_t>(replyChannel),
            0x06,
            0x02,
            maker,
            0x2C,
            0x01,
            static_cast<uint8_t>(member & 0x7F),
            static_cast<uint8_t>(member >> 7),
            0x01,
            0x02,
            0x03,
            0x00,
            0xF7};
}

std::vector<SocketSelvarinePeer::Message> SocketSelvarinePeer::answer(const Message& m)
{
    // A 6-byte device inquiry is answered with maker 0x42 and this peer's member and channel.
    if (m.size() == 6 && m[1] == 0x7E && m[3] == 0x06 && m[4] == 0x01)
        return {inquiryReply(0x42, memberCode, channel)};
    // A 6-byte message with 0x50 in byte 2 gets a reply that echoes its byte 4 and the channel.
    if (m.size() == 6 && m[1] == 0x42 && m[2] == 0x50 && m[3] == 0x00)
        return {{0xF0, 0x42, 0x50, 0x01, static_cast<uint8_t>(channel), m[4], 0x2C, 0x01,
                 static_cast<uint8_t>(memberCode & 0x7F), static_cast<uint8_t>(memberCode >> 7), 0, 0, 0, 0,
                 0xF7}};
    // The channel byte is not checked, so a request on any channel is answered.
    if (m.size() < 8 || m[1] != 0x42 || m[4] != 0x01 || m[5] != 0x2C)
        return {};
    const auto dump = [this](uint8_t function, std::vector<uint8_t> prefix, std::vector<uint8_t> body)
    {
        auto message = header(function);
        message.reserve(message.size() + prefix.size() + body.size() + 1);
        message.insert(message.end(), prefix.begin(), prefix.end());
        message.insert(message.end(), body.begin(), body.end());
        message.push_back(0xF7);
        return message;
    };
    switch (m[6])
    {
    case 0x1C:
    {
        // For example, bytes 0x47 0x01 name program 71 + 128 = 199. Numbers of 200 and above get
        // acknowledgement 0x24 instead of a dump.
        const int n = m[7] | m[8] << 7;
        if (n >= 200)
            return {acknowledgement(0x24)};
        return {dump(0x4C, {m[7], m[8]}, pack(programs[static_cast<size_t>(n)].data(), 448))};
    }
    case 0x10:
        return {dump(0x40, {}, pack(currentProgram.data(), 448))};
    case 0x0E:
        return {dump(0x51, {}, pack(global.data(), 96))};
    case 0x14:
        return {dump(0x44, {m[7]}, {scales[m[7] % 6].begin(), scales[m[7] % 6].end()})};
    case 0x15:
        return {dump(0x45, {m[7]}, {octaves[m[7] % 6].begin(), octaves[m[7] % 6].end()})};
    case 0x4C:
    {
        // Only a full 522-byte program write is stored; anything else gets 0x26.
        if (m.size() != 522)
            return {acknowledgement(0x26)};
        const auto bytes = unpack(m.data() + 9, 448);
        // The program is stored at its number % 200, and 0x23 acknowledges it.
        std::copy(bytes.begin(), bytes.end(), programs[static_cast<size_t>(m[7] | m[8] << 7) % 200].begin());
        return {acknowledgement(0x23)};
    }
    case 0x40:
    {
        // Current program and global writes are unpacked from byte 7; the message must hold all
        // the packed bytes.
        const auto bytes = unpack(m.data() + 7, 448);
        std::copy(bytes.begin(), bytes.end(), currentProgram.begin());
        return {acknowledgement(0x23)};
    }
    case 0x51:
    {
        const auto bytes = unpack(m.data() + 7, 96);
        std::copy(bytes.begin(), bytes.end(), global.begin());
        return {acknowledgement(0x23)};
    }
    case 0x44:
        // Slot 0x7F means the current scale; other numbers wrap by % 6.
        std::copy(m.begin() + 8, m.begin() + 8 + 384,
                  m[7] == 0x7F ? currentScale.begin() : scales[m[7] % 6].begin());
        return {acknowledgement(0x23)};
    case 0x45:
        std::copy(m.begin() + 8, m.begin() + 8 + 36,
                  m[7] == 0x7F ? currentOctave.begin() : octaves[m[7] % 6].begin());
        return {acknowledgement(0x23)};
    default:
        // Unknown functions get no reply at all.
        return {};
    }
}

std::vector<SocketSelvarinePeer::Message> SocketSelvarinePeer::respond(const Message& message)
{
    Script current;
    int number = 0;
    {
        const std::lock_guard<std::mutex> guard(lock);
        messages.push_back(message);
        // The 1-based position in the log, counted since the last clearReceived, is what the
        // script sees.
        number = static_cast<int>(messages.size());
        current = script;
    }
    auto replies = answer(message);
    // The script runs on a copy outside the lock, so it may call received or setScript. It gets
    // the default replies and returns the ones to send.
    if (current)
        replies = current(message, number, std::move(replies));
    // The latency delays all replies to a message together.
    if (latencyMilliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(latencyMilliseconds.load()));
    return replies;
}

void SocketSelvarinePeer::handle(int connection, const Message& message)
{
    for (const auto& reply : respond(message))
    {
        size_t sent = 0;
        // send may write only part of a reply, so this loops. A failed write abandons this reply
        // and all later ones.
        while (sent < reply.size())
        {
            const auto written = ::send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (written <= 0)
                return;
            sent += static_cast<size_t>(written);
        }
    }
}

void SocketSelvarinePeer::serve()
{
    while (!stopping)
    {
        pollfd waiting{listener, POLLIN, 0};
        if (::poll(&waiting, 1, 20) <= 0)
            continue;
        const int connection = ::accept(listener, nullptr, nullptr);
        if (connection < 0)
            continue;
        // A new reader per connection, so a half-read message never carries over.
        SysExMessageReader reader;
        while (!stopping)
        {
            pollfd reading{connection, POLLIN, 0};
            if (::poll(&reading, 1, 20) <= 0)
                continue;
            uint8_t buffer[1024];
            const auto count = ::read(connection, buffer, sizeof(buffer));
            // The far end closed or the read failed, so the loop goes back to accepting.
            if (count <= 0)
                break;
            reader.feed(buffer, static_cast<size_t>(count),
                        [this, connection](const Message& message) { handle(connection, message); });
        }
        ::close(connection);
    }
}

} // namespace test_support
