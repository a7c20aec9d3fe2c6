/*
 * Plays the synthesizer's side of the SysEx protocol in software. receive assembles messages from
 * raw bytes, and handleMessage logs each one and asks answer, under memoryLock, for the replies;
 * these read or change the generated factory memory. queueReplies stamps the replies with a due
 * time, and a sender thread hands them to every registered reply sink at the configured byte rate.
 * Options can pick a request by its number and make it lose its reply, get a load error or a
 * truncated dump, or be preceded by a foreign reply. receiveLock, memoryLock, sendLock and
 * sinkLock each guard their own part.
 */
#include "midi/virtual/VirtualSelvarine.h"

#include "midi/device/MidiDeviceScanner.h"
#include "midi/protocol/SysExGenerator.h"

#include <algorithm>
#include <cstdlib>

namespace midi
{

namespace
{

using Message = std::vector<uint8_t>;

constexpr uint8_t makerId = SysExGenerator::manufacturerId;
using Function = SysExFunction;

// Parameter bytes 20-95 of the synthesizer's init program.
constexpr uint8_t initParameters[76] = {
    0x80, 0x00, 0x80, 0x00, 0x00, 0x80, 0xff, 0x00, 0x00, 0xff, 0x00, 0x80, 0x00, 0x00, 0x00, 0x80,
    0xff, 0x00, 0x00, 0x80, 0x00, 0x00, 0x80, 0x00, 0xff, 0xff, 0xff, 0xff, 0x00, 0x40, 0xff, 0x80,
    0x90, 0x90, 0x30, 0x30, 0xc0, 0x30, 0x00, 0x20, 0x3d, 0x00, 0x30, 0xfc, 0xc8, 0x0f, 0x22, 0xff,
    0xff, 0xe5, 0x00, 0x66, 0x4d, 0xfa, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
    0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};

constexpr const char* factoryNames[20] = {
    "Velvet Pad", "Acid Line", "Glass Bell", "Wide Brass", "Sub Bass",   "Neon Lead", "Dusty Keys",
    "Arp Spiral", "Choir Air", "Soft Pluck", "Storm Wash", "Bright Saw", "Tape Str",  "Wobble",
    "Low Flute",  "Metal Drn", "Side Pump",  "Echo Step",  "Duo Fat",    "Chord Stab"};

constexpr uint8_t sliderAssigns[10] = {77, 32, 33, 17, 48, 57, 59, 71, 78, 25};

// Appends the bytes in SysExGenerator's packed form, which is how the program and global dump
// replies carry them.
void appendPacked(const uint8_t* data, size_t size, Message& out)
{
    const auto packed = SysExGenerator::pack(data, size);
    out.insert(out.end(), packed.begin(), packed.end());
}

// Callers check the message length first, so `packed` holds the packed form of all `size` bytes.
template <size_t size> void unpackInto(const uint8_t* packed, std::array<uint8_t, size>& target)
{
    const auto bytes = SysExGenerator::unpack(packed, size);
    std::copy(bytes.begin(), bytes.end(), target.begin());
}

// The five dump functions; only replies with one of these are shortened by truncateDumpOnRequest.
bool isDump(uint8_t function)
{
    switch (static_cast<Function>(function))
    {
    case Function::currentProgramDump:
    case Function::programDump:
    case Function::globalDataDump:
    case Function::scaleTuningDump:
    case Function::octaveTuningDump:
        return true;
    default:
        return false;
    }
}

// A value that is unset, empty, not wholly a decimal number, or outside minimum to maximum gives
// the fallback. With 0 to 15, "12x" and "16" both give the fallback, while "7" gives 7.
int environmentValue(const char* name, int fallback, int minimum, int maximum)
{
    const char* text = std::getenv(name);
    if (text == nullptr || *text == 0)
        return fallback;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end != 0 || value < minimum || value > maximum)
        return fallback;
    return static_cast<int>(value);
}

} // namespace

VirtualSelvarineOptions VirtualSelvarineOptions::fromEnvironment()
{
    VirtualSelvarineOptions options;
    // Only 8 selects the other member code; every other value, 1 to 7 included, gives 0.
    options.memberCode = environmentValue("SELVARINE_VIRTUAL_SYNTH_MEMBER", 0, 0, 8) == 8 ? 8 : 0;
    options.channel = environmentValue("SELVARINE_VIRTUAL_SYNTH_CHANNEL", 0, 0, 15);
    options.replyLatencyMilliseconds = environmentValue("SELVARINE_VIRTUAL_SYNTH_LATENCY_MS", 0, 0, 60000);
    // 0, the fallback, means replies are sent at once, without pacing.
    options.bytesPerSecond = environmentValue("SELVARINE_VIRTUAL_SYNTH_BYTES_PER_SECOND", 0, 0, 100000000);
    return options;
}

VirtualSelvarine::VirtualSelvarine(const VirtualSelvarineOptions& initialOptions) : options(initialOptions)
{
    loadFactoryMemory();
    sender = std::thread([this] { sendLoop(); });
}

// stopping is set under sendLock so the sender's wait predicate cannot miss it. A reply that is
// being sent is finished first; replies still queued are dropped.
VirtualSelvarine::~VirtualSelvarine()
{
    {
        std::lock_guard<std::mutex> guard(sendLock);
        stopping = true;
    }
    sendWake.notify_all();
    sender.join();
}

void VirtualSelvarine::loadFactoryMemory()
{
    for (int number = 0; number < numPrograms; ++number)
    {
        auto& program = programs[static_cast<size_t>(number)];
        // Layout: "PROG" at 0, the 12-byte name at 4, zeros at 16-19, the init parameters at 20-95
        // and "SEQD" at 96; the bytes below are then varied by program number.
        program.fill(0);
        std::copy_n("PROG", 4, program.begin());
        std::copy(std::begin(initParameters), std::end(initParameters), program.begin() + 20);
        std::copy_n("SEQD", 4, program.begin() + 96);

        // Program 45 is named "Neon Lead C": name 45 % 20 plus letter 'A' + 45 / 20, padded with
        // spaces to 12 bytes.
        auto name = std::string(factoryNames[number % 20]) + " " + static_cast<char>('A' + number / 20);
        name.resize(12, ' ');
        std::copy(name.begin(), name.end(), program.begin() + 4);
        std::fill(program.begin() + 16, program.begin() + 20, 0);

        // The top two bits of byte 52 take number % 3, and those of byte 53 take number / 3 % 3;
        // program 7 gets 0x40 and 0x80 there.
        program[52] = static_cast<uint8_t>((program[52] & 0x3F) | (number % 3) << 6);
        program[53] = static_cast<uint8_t>((program[53] & 0x3F) | (number / 3 % 3) << 6);
        program[64] = static_cast<uint8_t>((program[64] & 0xF8) | number % 8);
        program[72] = sliderAssigns[number % 10];
        // Byte 78 cycles through five values by number % 5; program 12 takes 128 + 12 % 6, which
        // is 128.
        const uint8_t tunings[5] = {255, static_cast<uint8_t>(number % 23),
                                    static_cast<uint8_t>(128 + number % 6),
                                    static_cast<uint8_t>(134 + number % 6), 0};
        program[78] = tunings[number % 5];
        // One of bytes 20-51 is overwritten with number * 13 truncated to a byte: program 40 sets
        // byte 28 to 8.
        program[20 + static_cast<size_t>(number % 32)] = static_cast<uint8_t>(number * 13);
        program[100 + static_cast<size_t>(number % 300)] = static_cast<uint8_t>(number);
        program[447] = static_cast<uint8_t>(0x80 | number % 128);
    }

    // Global byte i is i * 37 truncated to a byte, so byte 7 is 3; the eight favorites then
    // overwrite bytes 64-71.
    for (size_t i = 0; i < globalData.size(); ++i)
        globalData[i] = static_cast<uint8_t>(i * 37);
    const uint8_t favorites[8] = {3, 17, 42, 64, 99, 120, 150, 199};
    std::copy(std::begin(favorites), std::end(favorites), globalData.begin() + 64);

    for (size_t index = 0; index < numTunings; ++index)
    {
        for (size_t note = 0; note < 128; ++note)
        {
            // A 14-bit value split into two 7-bit bytes: note 2 of tuning 1 gives 1195, sent as 9
            // and 43.
            const auto cents = (note * 97 + index * 1001) % 16384;
            scales[index][note * 3] = static_cast<uint8_t>(note);
            scales[index][note * 3 + 1] = static_cast<uint8_t>(cents >> 7);
            scales[index][note * 3 + 2] = static_cast<uint8_t>(cents & 0x7F);
        }
        for (size_t note = 0; note < 12; ++note)
        {
            // Masked to 7 bits, so note 0 of tuning 0 wraps from -1 to 127.
            const auto offset = (static_cast<int>(note) + static_cast<int>(index) % 3 - 1) & 0x7F;
            octaves[index][note * 3] = static_cast<uint8_t>(offset);
            octaves[index][note * 3 + 1] = static_cast<uint8_t>((note * 11 + index * 5) & 0x7F);
            octaves[index][note * 3 + 2] = static_cast<uint8_t>((note * 3 + index) & 0x7F);
        }
    }
    currentProgram = programs[0];
    currentScale = scales[0];
    currentOctave = octaves[0];
}

std::string VirtualSelvarine::programName(const Program& program)
{
    // A name of spaces only becomes empty: find_last_not_of gives npos, and npos + 1 is 0.
    std::string name(program.begin() + 4, program.begin() + 16);
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

// Keys only grow, so the key of a removed sink is never handed out again.
int VirtualSelvarine::addReplySink(ReplySink sink)
{
    std::lock_guard<std::mutex> guard(sinkLock);
    replySinks.emplace_back(nextSinkKey, std::move(sink));
    return nextSinkKey++;
}

// An unknown key changes nothing. Once this returns, the sink is not called again, because the
// sender calls sinks while holding sinkLock; for the same reason this must not be called from
// inside a sink.
void VirtualSelvarine::removeReplySink(int key)
{
    std::lock_guard<std::mutex> guard(sinkLock);
    replySinks.erase(std::remove_if(replySinks.begin(), replySinks.end(),
                                    [key](const auto& entry) { return entry.first == key; }),
                     replySinks.end());
}

// State carries over between calls, so a message may arrive in pieces. Real-time bytes are ignored
// anywhere and data bytes outside a message are dropped. A new 0xF0 discards a partial message,
// and any other status byte abandons it.
void VirtualSelvarine::receive(const uint8_t* bytes, size_t length)
{
    std::lock_guard<std::mutex> guard(receiveLock);
    for (size_t i = 0; i < length; ++i)
    {
        const auto byte = bytes[i];
        if (byte >= 0xF8)
            continue;
        if (byte == 0xF0)
        {
            incoming.assign(1, byte);
            inExclusive = true;
        }
        else if (byte < 0x80)
        {
            if (inExclusive)
                incoming.push_back(byte);
        }
        else if (byte == 0xF7 && inExclusive)
        {
            incoming.push_back(byte);
            inExclusive = false;
            // Handled on the caller's thread, with receiveLock held.
            handleMessage(incoming);
        }
        else
        {
            inExclusive = false;
        }
    }
}

// Logging, numbering and answering happen under one lock, so a dump's changes and its request
// number go together. Every complete message gets a number, even one left unanswered. queueReplies
// runs after the lock is released because it takes memoryLock again through getOptions.
void VirtualSelvarine::handleMessage(const Message& message)
{
    std::vector<Message> replies;
    {
        std::lock_guard<std::mutex> guard(memoryLock);
        received.push_back(message);
        replies = answer(message, ++requestCount);
    }
    queueReplies(std::move(replies));
}

std::vector<Message> VirtualSelvarine::answer(const Message& message, int requestNumber)
{
    std::vector<Message> replies;
    const auto size = message.size();
    // Codes go out as 7-bit bytes: a family code of 0x0123 gives a low byte of 0x23 and a high
    // byte of 0x01.
    const auto familyLow = static_cast<uint8_t>(options.familyCode & 0x7F);
    const auto familyHigh = static_cast<uint8_t>((options.familyCode >> 8) & 0x7F);
    const auto memberLow = static_cast<uint8_t>(options.memberCode & 0x7F);
    const auto memberHigh = static_cast<uint8_t>((options.memberCode >> 8) & 0x7F);
    const auto channel = static_cast<uint8_t>(options.channel & 0x0F);

    // Identity requests are answered only for the all-devices code or this channel.
    if (size == 6 && message[1] == universalSysEx::nonRealtime &&
        message[3] == universalSysEx::generalInformation && message[4] == universalSysEx::identityRequest &&
        (message[2] == universalSysEx::allDevices || message[2] == channel))
    {
        replies.push_back({0xF0, universalSysEx::nonRealtime, channel, universalSysEx::generalInformation,
                           universalSysEx::identityReply, makerId, familyLow, familyHigh, memberLow,
                           memberHigh, 0x01, 0x00, 0x02, 0x00, 0xF7});
    }
    else if (size == 6 && message[1] == makerId && message[2] == MidiDeviceScanner::searchDevice &&
             message[3] == MidiDeviceScanner::searchRequest)
    {
        replies.push_back({0xF0, makerId, MidiDeviceScanner::searchDevice, MidiDeviceScanner::searchReply,
                           channel, message[4], familyLow, familyHigh, memberLow, memberHigh, 0x01, 0x00,
                           0x02, 0x00, 0xF7});
    }
    else if (size >= 8 && message[1] == makerId && message[2] == (0x30 | channel) && message[3] == 0x00 &&
             message[4] == familyHigh && message[5] == familyLow)
    {
        replies = answerMaker(message);
    }
    // A message with no reply is left alone by the other options; dropReplyToRequest discards
    // every reply to its request.
    if (replies.empty() || requestNumber == options.dropReplyToRequest)
        return {};

    // The options run in this order, so when they hit the same request the foreign copy is made
    // from the load error or the truncated dump.
    if (requestNumber == options.loadErrorOnRequest)
        replies = {acknowledgement(Function::dataLoadError)};
    if (requestNumber == options.truncateDumpOnRequest)
        for (auto& reply : replies)
            if (reply.size() > 8 && reply[1] == makerId && isDump(reply[6]))
                reply.erase(reply.end() - 2);
    if (requestNumber == options.foreignMessageOnRequest)
    {
        // The copy differs in one byte: the maker byte of an identity reply, the family high byte
        // of a search reply, or the low family byte of a maker reply. It is sent before the real
        // reply.
        auto foreign = replies.front();
        if (foreign[1] == universalSysEx::nonRealtime)
            foreign[5] = 0x41;
        else if (foreign[2] == MidiDeviceScanner::searchDevice)
            foreign[7] = static_cast<uint8_t>(foreign[7] ^ 0x02);
        else
            foreign[5] = static_cast<uint8_t>(foreign[5] ^ 0x0F);
        replies.insert(replies.begin(), foreign);
    }
    return replies;
}

// Seven bytes, in the layout answer expects of maker requests; replies add their data and 0xF7.
Message VirtualSelvarine::header(SysExFunction function) const
{
    return {0xF0,
            makerId,
            static_cast<uint8_t>(0x30 | (options.channel & 0x0F)),
            0x00,
            static_cast<uint8_t>((options.familyCode >> 8) & 0x7F),
            static_cast<uint8_t>(options.familyCode & 0x7F),
            functionByte(function)};
}

Message VirtualSelvarine::acknowledgement(SysExFunction function) const
{
    auto reply = header(function);
    reply.push_back(0xF7);
    return reply;
}

// The byte-7 index is read only when the message is longer than 8 bytes. Besides 0 to numTunings -
// 1, the current index is accepted, and it addresses the current scale or octave.
std::vector<Message> VirtualSelvarine::answerMaker(const Message& message)
{
    const auto size = message.size();
    const auto function = static_cast<Function>(message[6]);
    const auto index = size > 8 ? message[7] : uint8_t{0};
    const bool tuningIndexValid = index < numTunings || index == SysExGenerator::currentIndex;
    auto reply = header(function);
    switch (function)
    {
    case Function::globalDataDumpRequest:
        // A dump request is the 7-byte header plus 0xF7; tuning requests add an index and program
        // requests add two number bytes.
        if (size != 8)
            return {acknowledgement(Function::dataFormatError)};
        reply[6] = functionByte(Function::globalDataDump);
        appendPacked(globalData.data(), globalData.size(), reply);
        break;
    case Function::currentProgramDumpRequest:
        if (size != 8)
            return {acknowledgement(Function::dataFormatError)};
        reply[6] = functionByte(Function::currentProgramDump);
        appendPacked(currentProgram.data(), currentProgram.size(), reply);
        break;
    case Function::scaleTuningDumpRequest:
    case Function::octaveTuningDumpRequest:
    {
        if (size != 9)
            return {acknowledgement(Function::dataFormatError)};
        if (!tuningIndexValid)
            return {acknowledgement(Function::dataLoadError)};
        const bool scale = function == Function::scaleTuningDumpRequest;
        const auto* bytes =
            scale ? (index == SysExGenerator::currentIndex ? currentScale.data() : scales[index].data())
                  : (index == SysExGenerator::currentIndex ? currentOctave.data() : octaves[index].data());
        reply[6] = functionByte(scale ? Function::scaleTuningDump : Function::octaveTuningDump);
        reply.push_back(index);
        // Tuning bytes go out unpacked, each masked to 7 bits, unlike programs and global data.
        for (int i = 0; i < (scale ? scaleSize : octaveSize); ++i)
            reply.push_back(bytes[i] & 0x7F);
        break;
    }
    case Function::programDumpRequest:
    {
        if (size != 10)
            return {acknowledgement(Function::dataFormatError)};
        // Two 7-bit bytes, low first: 0x05 0x01 is 5 + 128 = 133.
        const int number = message[7] | message[8] << 7;
        if (number >= numPrograms)
            return {acknowledgement(Function::dataLoadError)};
        reply[6] = functionByte(Function::programDump);
        reply.push_back(message[7]);
        reply.push_back(message[8]);
        appendPacked(programs[static_cast<size_t>(number)].data(), programSize, reply);
        break;
    }
    case Function::currentProgramDump:
        if (size != 8 + SysExGenerator::packedSize(programSize))
            return {acknowledgement(Function::dataFormatError)};
        unpackInto(message.data() + 7, currentProgram);
        return {acknowledgement(Function::dataLoadCompleted)};
    case Function::programDump:
    {
        if (size != 10 + SysExGenerator::packedSize(programSize))
            return {acknowledgement(Function::dataFormatError)};
        const int number = message[7] | message[8] << 7;
        if (number >= numPrograms)
            return {acknowledgement(Function::dataLoadError)};
        // A program dump changes only the stored program; only a current-program dump changes
        // currentProgram.
        unpackInto(message.data() + 9, programs[static_cast<size_t>(number)]);
        return {acknowledgement(Function::dataLoadCompleted)};
    }
    case Function::globalDataDump:
        if (size != 8 + SysExGenerator::packedSize(globalDataSize))
            return {acknowledgement(Function::dataFormatError)};
        unpackInto(message.data() + 7, globalData);
        return {acknowledgement(Function::dataLoadCompleted)};
    case Function::scaleTuningDump:
    case Function::octaveTuningDump:
    {
        const bool scale = function == Function::scaleTuningDump;
        const auto count = static_cast<size_t>(scale ? scaleSize : octaveSize);
        // The header, the index and 0xF7 surround count data bytes, which start at byte 8.
        if (size != 9 + count)
            return {acknowledgement(Function::dataFormatError)};
        if (!tuningIndexValid)
            return {acknowledgement(Function::dataLoadError)};
        auto* target =
            scale ? (index == SysExGenerator::currentIndex ? currentScale.data() : scales[index].data())
                  : (index == SysExGenerator::currentIndex ? currentOctave.data() : octaves[index].data());
        for (size_t i = 0; i < count; ++i)
            target[i] = message[8 + i] & 0x7F;
        return {acknowledgement(Function::dataLoadCompleted)};
    }
    default:
        // Other functions get no reply, though the request was still counted.
        return {};
    }
    reply.push_back(0xF7);
    return {reply};
}

void VirtualSelvarine::queueReplies(std::vector<Message> replies)
{
    if (replies.empty())
        return;
    // Options are copied before sendLock is taken, so memoryLock and sendLock are never held
    // together here.
    const auto settings = getOptions();
    const auto due =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(settings.replyLatencyMilliseconds);
    {
        std::lock_guard<std::mutex> guard(sendLock);
        for (auto& reply : replies)
        {
            if (settings.interleaveRealtime)
            {
                // Inserted at two thirds, then at one third of the grown reply, then at the front:
                // a 15-byte reply ends up 18 bytes long, with 0xFE at 0 and 6 and 0xF8 at 12.
                reply.insert(reply.begin() + static_cast<long>(reply.size() * 2 / 3), 0xF8);
                reply.insert(reply.begin() + static_cast<long>(reply.size() / 3), 0xFE);
                reply.insert(reply.begin(), 0xFE);
            }
            pending.push_back({due, std::move(reply)});
        }
    }
    sendWake.notify_all();
}

// Replies go out strictly in queue order: only the front's due time is waited for, so a later
// reply with a shorter latency still waits behind it.
void VirtualSelvarine::sendLoop()
{
    std::unique_lock<std::mutex> guard(sendLock);
    for (;;)
    {
        sendWake.wait(guard, [this] { return stopping || !pending.empty(); });
        if (stopping)
            return;
        const auto due = pending.front().due;
        if (sendWake.wait_until(guard, due, [this] { return stopping; }))
            return;
        auto bytes = std::move(pending.front().bytes);
        pending.pop_front();
        // sending stays true while the lock is released, so isIdle does not report idle halfway
        // through a reply.
        sending = true;
        guard.unlock();

        const auto speed = getOptions().bytesPerSecond;
        // About ten sink calls per second: at 3125 bytes per second each chunk is 31 bytes,
        // followed by a 9920-microsecond sleep. At 0 the reply goes out in one call with no sleep.
        const size_t chunk = speed > 0 ? static_cast<size_t>(std::max(1, speed / 100)) : bytes.size();
        for (size_t offset = 0; offset < bytes.size(); offset += chunk)
        {
            const auto count = std::min(chunk, bytes.size() - offset);
            {
                std::lock_guard<std::mutex> sinkGuard(sinkLock);
                for (auto& entry : replySinks)
                    entry.second(bytes.data() + offset, count);
            }
            if (speed > 0)
                std::this_thread::sleep_for(
                    std::chrono::microseconds(static_cast<long>(count) * 1000000 / speed));
        }

        guard.lock();
        sending = false;
    }
}

// A reply still waiting for its due time counts as pending, so the simulator is not idle during
// its latency.
bool VirtualSelvarine::isIdle() const
{
    std::lock_guard<std::mutex> guard(sendLock);
    return pending.empty() && !sending;
}

VirtualSelvarineOptions VirtualSelvarine::getOptions() const
{
    std::lock_guard<std::mutex> guard(memoryLock);
    return options;
}

void VirtualSelvarine::setOptions(const VirtualSelvarineOptions& newOptions)
{
    std::lock_guard<std::mutex> guard(memoryLock);
    options = newOptions;
}

std::vector<Message> VirtualSelvarine::getReceivedMessages() const
{
    std::lock_guard<std::mutex> guard(memoryLock);
    return received;
}

void VirtualSelvarine::clearReceivedMessages()
{
    std::lock_guard<std::mutex> guard(memoryLock);
    received.clear();
}

VirtualSelvarine::Program VirtualSelvarine::getProgram(int number) const
{
    std::lock_guard<std::mutex> guard(memoryLock);
    // at() throws std::out_of_range for a number outside the array, as do the other indexed
    // accessors below.
    return programs.at(static_cast<size_t>(number));
}

void VirtualSelvarine::setProgram(int number, const Program& program)
{
    std::lock_guard<std::mutex> guard(memoryLock);
    programs.at(static_cast<size_t>(number)) = program;
}

VirtualSelvarine::GlobalData VirtualSelvarine::getGlobalData() const
{
    std::lock_guard<std::mutex> guard(memoryLock);
    return globalData;
}

void VirtualSelvarine::setGlobalData(const GlobalData& data)
{
    std::lock_guard<std::mutex> guard(memoryLock);
    globalData = data;
}

VirtualSelvarine::Scale VirtualSelvarine::getScale(int index) const
{
    std::lock_guard<std::mutex> guard(memoryLock);
    return scales.at(static_cast<size_t>(index));
}

void VirtualSelvarine::setScale(int index, const Scale& scale)
{
    std::lock_guard<std::mutex> guard(memoryLock);
    scales.at(static_cast<size_t>(index)) = scale;
}

VirtualSelvarine::Octave VirtualSelvarine::getOctave(int index) const
{
    std::lock_guard<std::mutex> guard(memoryLock);
    return octaves.at(static_cast<size_t>(index));
}

void VirtualSelvarine::setOctave(int index, const Octave& octave)
{
    std::lock_guard<std::mutex> guard(memoryLock);
    octaves.at(static_cast<size_t>(index)) = octave;
}

VirtualSelvarine::Program VirtualSelvarine::getCurrentProgram() const
{
    std::lock_guard<std::mutex> guard(memoryLock);
    return currentProgram;
}

VirtualSelvarine::Scale VirtualSelvarine::getCurrentScale() const
{
    std::lock_guard<std::mutex> guard(memoryLock);
    return currentScale;
}

VirtualSelvarine::Octave VirtualSelvarine::getCurrentOctave() const
{
    std::lock_guard<std::mutex> guard(memoryLock);
    return currentOctave;
}

} // namespace midi
