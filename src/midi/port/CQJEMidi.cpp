/*
 * Runs a receive thread that takes events from the service's event queue and dispatches them:
 * short input messages, filled input buffers, finished long sends and quit. Opening the input
 * prepares and queues numInputBuffers buffers. Each filled buffer comes back through the queue, is
 * parsed into short and System Exclusive messages for the listeners, and is queued again unless
 * the input is closing. A long send allocates a header on the heap, and the completion event frees
 * it. outputLock keeps sends apart from closing the output, headerLock orders requeueing against
 * closing the input, and listenerLock is held during every delivery. Create must run before
 * MidiInOpen.
 */
#include "midi/port/CQJEMidi.h"

#include "midi/port/MidiInputPort.h"
#include "midi/port/MidiMessageLength.h"
#include "midi/port/MidiOutputPort.h"
#include "midi/port/MidiService.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <system_error>

using midi::midiNoError;
using midi::MidiServiceEvent;
using midi::midiStillPlaying;

// Where the layer reports a refused service call; deliberately silent.
static void Trace(const char*, const char*) {}

CQJEMidi::CQJEMidi(midi::MidiService& midiService) : service(midiService) {}

// The ports close before Destroy because MidiInClose retries close() while buffers are still out,
// and only the receive thread's OnInputLongData releases them.
CQJEMidi::~CQJEMidi()
{
    MidiOutClose();
    MidiInClose();
    Destroy();
}

void CQJEMidi::Create(const juce::String&)
{
    // A second Create does nothing while the thread exists.
    if (receiveThread.joinable())
        return;
    running = true;
    try
    {
        receiveThread = std::thread([this] { ReceiveThreadLoop(); });
    }
    catch (const std::system_error&)
    {
        // Thread creation failed; running is cleared again, and with no joinable thread MidiInOpen
        // refuses to open.
        running = false;
        Trace("CQJEMidi::Create() - %s", "Faild to create thread.");
    }
}

void CQJEMidi::Destroy()
{
    if (!receiveThread.joinable())
        return;
    // Clearing running alone would not wake a thread blocked in take, so a quit event is posted as
    // well.
    running = false;
    MidiServiceEvent quit;
    quit.kind = MidiServiceEvent::Kind::quit;
    events.post(quit);
    receiveThread.join();
}

void CQJEMidi::ReceiveThreadLoop()
{
    while (running)
        HandleEvent(events.take());
}

void CQJEMidi::HandleEvent(const MidiServiceEvent& event)
{
    switch (event.kind)
    {
    case MidiServiceEvent::Kind::inputData:
        OnInputData(event);
        break;
    case MidiServiceEvent::Kind::inputLongData:
        OnInputLongData(event);
        break;
    case MidiServiceEvent::Kind::outputDone:
        Win32SendComplete(event);
        break;
    case MidiServiceEvent::Kind::quit:
        running = false;
        break;
    }
}

bool CQJEMidi::PumpEvents(int timeoutMilliseconds)
{
    // Only the thread holding a ScopedEventTaking may handle events here, so two threads never
    // handle the queue at once.
    if (!events.isTakenByThisThread())
        return false;
    MidiServiceEvent event;
    // The first take waits up to the timeout; after that, takes with timeout 0 handle the rest of
    // a burst without waiting again.
    if (events.takeFor(event, timeoutMilliseconds))
        do
            HandleEvent(event);
        while (events.takeFor(event, 0));
    return true;
}

// Only a successful borrowTaking is remembered, so the destructor hands back only what was
// actually taken.
CQJEMidi::ScopedEventTaking::ScopedEventTaking(CQJEMidi* port)
    : taken(port != nullptr && port->events.borrowTaking() ? port : nullptr)
{
}

CQJEMidi::ScopedEventTaking::~ScopedEventTaking()
{
    if (taken != nullptr)
        taken->events.returnTaking();
}

bool CQJEMidi::MidiInOpen(int index)
{
    if (IsMidiInOpened())
    {
        Trace("CQJEMidi::MidiInOpen() - %s", "MIDI IN already opened.");
        return false;
    }
    if (index < 0 || index >= GetMidiInDeviceCount())
    {
        Trace("CQJEMidi::MidiInOpen() - %s", "Not found MIDI IN device.");
        return false;
    }
    // Returned buffers are only handled by the receive thread, so without it a close could never finish.
    if (!receiveThread.joinable())
    {
        Trace("CQJEMidi::MidiInOpen() - %s", "No receive thread.");
        return false;
    }
    // Passing the event queue makes the service post this port's data and returned buffers to the
    // receive thread.
    inputPort = service.openInput(index, events);
    if (inputPort == nullptr)
    {
        Trace("CQJEMidi::MidiInOpen() - %s", "Faild to midiInOpen()");
        return false;
    }
    // Set before any buffer is queued, so OnInputLongData recognises buffers from this port.
    inputHandle = inputPort.get();

    // Cleared so returned buffers get queued again; a previous close left it true.
    closing = false;
    for (auto& header : inputBuffers)
    {
        header = midi::MidiBufferHeader{};
        // Each open allocates fresh zeroed 2048-byte blocks, because ReleaseInputBuffers freed the
        // previous ones and reset their headers.
        header.data = new uint8_t[static_cast<size_t>(inputBufferSize)]();
        header.bufferLength = inputBufferSize;
        if (inputPort->prepareHeader(header) != midiNoError)
        {
            Trace("CQJEMidi::MidiInOpen() - %s", "Faild to midiInPrepareHeader()");
            // MidiInClose also frees blocks already allocated for earlier headers; headers not yet
            // reached still hold null data, and deleting null does nothing.
            MidiInClose();
            return false;
        }
        if (inputPort->addBuffer(header) != midiNoError)
        {
            Trace("CQJEMidi::MidiInOpen() - %s", "Faild to midiInAddBuffer()");
            MidiInClose();
            return false;
        }
    }
    // Emptied before input starts: from then on only the thread handling events touches it.
    sysExBuffer.Clear();
    sysExBuffer.SetInProgress(false);
    if (inputPort->start() != midiNoError)
    {
        Trace("CQJEMidi::MidiInOpen() - %s", "Faild to midiInStart()");
        MidiInClose();
        return false;
    }

    midiInDeviceIndex = index;
    return true;
}

void CQJEMidi::MidiInClose()
{
    if (inputPort == nullptr)
        return;
    midiInDeviceIndex = -1;
    if (inputPort->stop() != midiNoError)
    {
        Trace("CQJEMidi::MidiInClose() - %s", "Faild to midiInStop()");
        return;
    }
    {
        std::lock_guard<std::mutex> guard(headerLock);
        // Setting closing under headerLock means OnInputLongData has either already requeued a
        // buffer or will see closing and not requeue it.
        closing = true;
    }
    if (inputPort->reset() != midiNoError)
    {
        Trace("CQJEMidi::MidiInClose() - %s", "Faild to midiInReset()");
        return;
    }
    // The port checks under its own lock whether a header is still prepared.
    for (auto& header : inputBuffers)
        inputPort->unprepareHeader(header);
    // The receive thread may still be parsing a filled buffer; the blocks are freed once the device has let
    // go.
    while (inputPort->close() == midiStillPlaying)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The blocks are freed only after close succeeds, when no buffer is still out; the handle is
    // cleared before the port is destroyed.
    ReleaseInputBuffers();
    inputHandle = nullptr;
    inputPort.reset();
}

void CQJEMidi::ReleaseInputBuffers()
{
    for (auto& header : inputBuffers)
    {
        delete[] header.data;
        header = midi::MidiBufferHeader{};
    }
}

bool CQJEMidi::MidiOutOpen(int index)
{
    if (IsMidiOutOpened())
    {
        Trace("CQJEMidi::MidiOutOpen() - %s", "MIDI OUT already opened.");
        return false;
    }
    if (index < 0 || index >= GetMidiOutDeviceCount())
    {
        Trace("CQJEMidi::MidiOutOpen() - %s", "Not found MIDI OUT device.");
        return false;
    }
    // The port is opened without the lock; outputLock is held only to publish it to senders.
    auto port = service.openOutput(index, events);
    if (port == nullptr)
    {
        Trace("CQJEMidi::MidiOutOpen() - %s", "Faild to midiOutOpen()");
        return false;
    }
    std::lock_guard<std::mutex> guard(outputLock);
    outputPort = std::move(port);
    outputHandle = outputPort.get();
    midiOutDeviceIndex = index;
    return true;
}

void CQJEMidi::MidiOutClose()
{
    // A send waiting for a stalled device holds the output lock.
    AbortSend();
    std::lock_guard<std::mutex> guard(outputLock);
    if (outputPort == nullptr)
        return;
    midiOutDeviceIndex = -1;
    if (outputPort->close() != midiNoError)
    {
        Trace("CQJEMidi::MidiOutClose() - %s", "Faild to midiOutClose()");
        return;
    }
    outputHandle = nullptr;
    outputPort.reset();
}

void CQJEMidi::AbortSend()
{
    // The handle is read once, so the check and the call use the same port.
    if (auto* output = outputHandle.load())
        output->abortSend();
}

bool CQJEMidi::ArePortsAlive() const
{
    const auto* input = inputHandle.load();
    const auto* output = outputHandle.load();
    return input != nullptr && input->isAlive() && output != nullptr && output->isAlive();
}

// On failure, prints the message to standard output and returns an empty name.
static juce::String findDeviceName(bool found, const juce::String& name, const char* failure)
{
    if (found)
        return name;
    std::printf("%s", failure);
    return {};
}

bool CQJEMidi::MidiInOpenByName(const juce::String& name)
{
    // Opens the first device whose name matches exactly; false when none matches or when the open
    // fails.
    const auto count = GetMidiInDeviceCount();
    for (int index = 0; index < count; ++index)
        if (GetMidiInDeviceName(index) == name)
            return MidiInOpen(index);
    return false;
}

bool CQJEMidi::MidiOutOpenByName(const juce::String& name)
{
    const auto count = GetMidiOutDeviceCount();
    for (int index = 0; index < count; ++index)
        if (GetMidiOutDeviceName(index) == name)
            return MidiOutOpen(index);
    return false;
}

int CQJEMidi::GetMidiInDeviceCount() const
{
    return service.getNumInputDevices();
}

int CQJEMidi::GetMidiOutDeviceCount() const
{
    return service.getNumOutputDevices();
}

juce::String CQJEMidi::GetMidiInDeviceName(int index) const
{
    juce::String name;
    const auto found = service.getInputDeviceName(index, name);
    return findDeviceName(found, name, "Faild to midiInGetDevCaps()\n");
}

juce::String CQJEMidi::GetMidiOutDeviceName(int index) const
{
    juce::String name;
    const auto found = service.getOutputDeviceName(index, name);
    return findDeviceName(found, name, "Faild to midiOutGetDevCaps()\n");
}

bool CQJEMidi::SendShortMessage(uint8_t status, uint8_t data1, uint8_t data2)
{
    std::lock_guard<std::mutex> guard(outputLock);
    if (outputPort == nullptr)
        return false;
    // The status goes into the low byte: 0x90, 0x3C, 0x64 gives 0x00643C90.
    const auto word = static_cast<uint32_t>(status) | static_cast<uint32_t>(data1) << 8 |
                      static_cast<uint32_t>(data2) << 16;
    return outputPort->shortMessage(word) == midiNoError;
}

bool CQJEMidi::Out(int length, const void* bytes)
{
    std::lock_guard<std::mutex> guard(outputLock);
    if (outputPort == nullptr)
        return false;
    // sending stays true until the completion event clears it, or until a failure below clears it.
    SetSending(true);
    // The header lives on the heap because the send finishes later on the receive thread, which
    // frees it in Win32SendComplete; with a length of zero or less, data stays null.
    auto* header = new midi::MidiBufferHeader{};
    if (length > 0)
    {
        header->data = new uint8_t[static_cast<size_t>(length)]();
        std::memcpy(header->data, bytes, static_cast<size_t>(length));
        header->bufferLength = length;
    }
    if (outputPort->prepareHeader(*header) != midiNoError)
    {
        Trace("CQJEMidi::Out() - %s", "Faild to midiOutPrepare Header()");
        FreeLongMessage(header);
        SetSending(false);
        return false;
    }
    if (outputPort->longMessage(*header) != midiNoError)
    {
        Trace("CQJEMidi::Out() - %s", "Faild to midiOutLongMsg()");
        FreeLongMessage(header);
        SetSending(false);
        return false;
    }
    return true;
}

void CQJEMidi::FreeLongMessage(midi::MidiBufferHeader* header)
{
    delete[] header->data;
    delete header;
}

bool CQJEMidi::SendMidiMessage(const CQJEMidiMessage& message)
{
    if (message.IsSysEx())
        return Out(static_cast<int>(message.GetLength()), message.GetData());
    return SendShortMessage(message.GetStatusByte(), message.GetData1(), message.GetData2());
}

void CQJEMidi::Win32SendComplete(const MidiServiceEvent& event)
{
    auto* header = event.header;
    bool portOpen = false;
    {
        std::lock_guard<std::mutex> guard(outputLock);
        // The event is compared with the current port under outputLock, so a completion for a port
        // closed meanwhile does not notify listeners.
        portOpen = event.outputPort == outputPort.get();
    }
    if (portOpen && !header->done)
    {
        std::lock_guard<std::recursive_mutex> guard(listenerLock);
        for (auto* listener : listeners)
            listener->OnLongMessageSent(*this, header->bufferLength);
    }
    {
        // A completion that comes after the output was closed only frees its buffer.
        std::lock_guard<std::mutex> outputGuard(outputLock);
        std::lock_guard<std::mutex> guard(headerLock);
        // Unprepared through the port only if that port is still open; a header from a closed port
        // is just freed.
        if (event.outputPort == outputPort.get() && outputPort->unprepareHeader(*header) != midiNoError)
            Trace("CQJEMidi::Win32SendComplete() - %s", "Faild to midiOutUnprepareHeader()");
        else
            FreeLongMessage(header);
    }
    SetSending(false);
}

void CQJEMidi::OnInputData(const MidiServiceEvent& event)
{
    // Short messages from a port that is no longer open are dropped.
    if (event.inputPort != inputHandle.load())
        return;
    // Unpacks the word low byte first, in the same order SendShortMessage packs it.
    const uint8_t bytes[3] = {static_cast<uint8_t>(event.shortMessage),
                              static_cast<uint8_t>(event.shortMessage >> 8),
                              static_cast<uint8_t>(event.shortMessage >> 16)};
    DeliverShortMessage(bytes, midi::messageLengthForStatus(bytes[0]));
}

void CQJEMidi::OnInputLongData(const MidiServiceEvent& event)
{
    auto* port = event.inputPort;
    auto& header = *event.header;
    // A buffer from an earlier port is never requeued, but it is still released below.
    if (port == inputHandle.load())
    {
        if (header.bytesRecorded <= 0 && !closing)
        {
            port->unprepareHeader(header);
        }
        else
        {
            // Parsing runs without headerLock; only the requeue step takes it, so the check of
            // closing and addBuffer cannot interleave with MidiInClose.
            ParseInputBuffer(header.data, header.bytesRecorded);
            std::lock_guard<std::mutex> guard(headerLock);
            if (!closing)
            {
                port->unprepareHeader(header);
                port->prepareHeader(header);
                port->addBuffer(header);
            }
        }
    }
    // Called for every returned buffer, whether or not it was queued again.
    port->releaseBuffer();
}

// Data bytes outside a message (running status) are skipped, and a short message cut off at the
// end of a buffer is dropped.
void CQJEMidi::ParseInputBuffer(const uint8_t* data, int count)
{
    int position = 0;
    if (sysExBuffer.IsInProgress())
        position = ParseExclusive(data, count, 0);
    while (position < count)
    {
        const auto byte = data[position];
        if (byte < 0x80)
        {
            ++position;
            continue;
        }
        if (byte == 0xF0)
        {
            sysExBuffer.Clear();
            SetReceiving(false);
            // Continuing resumes at the position ParseExclusive returns, just past its 0xF7 or at
            // the byte that ended the message.
            position = ParseExclusive(data, count, position);
            continue;
        }
        const auto length = midi::messageLengthForStatus(byte);
        // For example, with count 5, position 4 and a status that needs 3 bytes, only 1 byte is
        // left, so parsing stops.
        if (count - position < length)
            break;
        DeliverShortMessage(data + position, length);
        position += length;
    }
}

// Runs the exclusive rules from start; returns where the outside rules go on.
int CQJEMidi::ParseExclusive(const uint8_t* data, int count, int start)
{
    // A message that continues from the previous buffer never takes a new 0xF0 as its own byte.
    const bool startsMessage = !sysExBuffer.IsInProgress();
    for (int position = start; position < count; ++position)
    {
        const auto byte = data[position];
        if (byte < 0x80)
        {
            // The message is dropped once the buffer is full; returning here lets the outer rules
            // skip the remaining data bytes.
            if (sysExBuffer.IsFull())
            {
                // The data bytes up to the next status byte are skipped by the outside rules.
                AbandonExclusive();
                return position;
            }
            // The whole run of data bytes at once, as far as the buffer has room.
            auto end = position + 1;
            while (end < count && data[end] < 0x80)
                ++end;
            // With room for 10 bytes and a run of 25, only 10 are appended; the next pass lands on
            // the eleventh data byte, and if IsFull now holds, the message is abandoned.
            const auto length = std::min(static_cast<size_t>(end - position), sysExBuffer.GetRoom());
            SetReceiving(true);
            sysExBuffer.Append(data + position, length);
            sysExBuffer.SetInProgress(true);
            // Minus one because the for loop adds the last step.
            position += static_cast<int>(length) - 1;
        }
        else if (byte == 0xF0 && position == start && startsMessage)
        {
            // Only the first byte of a fresh message may be 0xF0; any later 0xF0 falls through to
            // abandonment and is returned, so the outer loop starts a new message there.
            SetReceiving(true);
            sysExBuffer.Append(byte);
            sysExBuffer.SetInProgress(true);
        }
        else if (midi::isRealTimeByte(byte))
        {
            // Real-time bytes may come anywhere in the stream and never end a message.
            DeliverShortMessage(&byte, 1);
        }
        else if (byte == 0xF7)
        {
            sysExBuffer.Append(byte);
            sysExBuffer.SetInProgress(false);
            const auto& bytes = sysExBuffer.GetBytes();
            const CQJEMidiMessage message(bytes.data(), static_cast<uint32_t>(bytes.size()));
            {
                std::lock_guard<std::recursive_mutex> guard(listenerLock);
                for (auto* listener : listeners)
                {
                    // OnSysExData receives this buffer's raw slice from start through the 0xF7,
                    // including any real-time bytes in between; OnSysExMessage receives the
                    // reassembled message across buffers.
                    listener->OnSysExData(*this, position - start + 1, data + start);
                    listener->OnSysExMessage(*this, message);
                }
            }
            SetReceiving(false);
            // The outer rules go on after the 0xF7.
            return position + 1;
        }
        else
        {
            // Any other status byte ends the message unfinished; returning its position lets the
            // outer loop parse it as a new message.
            AbandonExclusive();
            return position;
        }
    }
    // The buffer ended with the message still open: listeners get this part now, and the next
    // buffer continues it.
    if (sysExBuffer.IsInProgress())
    {
        std::lock_guard<std::recursive_mutex> guard(listenerLock);
        for (auto* listener : listeners)
            listener->OnSysExData(*this, count - start, data + start);
    }
    return count;
}

void CQJEMidi::AbandonExclusive()
{
    SetReceiving(false);
    sysExBuffer.Clear();
    sysExBuffer.SetInProgress(false);
}

void CQJEMidi::DeliverShortMessage(const uint8_t* bytes, int length)
{
    const CQJEMidiMessage message(bytes, static_cast<uint32_t>(length));
    std::lock_guard<std::recursive_mutex> guard(listenerLock);
    // Every listener gets each message while listenerLock is held, so GetListenerLock holders
    // block deliveries.
    for (auto* listener : listeners)
        listener->OnShortMessage(*this, message);
}

void CQJEMidi::SetReceiving(bool value)
{
    // Only the thread handling events writes the flag, so it may read it unlocked; the lock is
    // taken when the flag changes, not for every byte of a message.
    if (receiving == value)
        return;
    std::lock_guard<std::mutex> guard(flagLock);
    receiving = value;
}

void CQJEMidi::SetSending(bool value)
{
    // Written both from the sending thread and from the receive thread, so unlike receiving it is
    // always locked.
    std::lock_guard<std::mutex> guard(flagLock);
    sending = value;
}

void CQJEMidi::AddListener(CQJEMidiListener* listener)
{
    std::lock_guard<std::recursive_mutex> guard(listenerLock);
    listeners.push_back(listener);
}

void CQJEMidi::RemoveListener(CQJEMidiListener* listener)
{
    std::lock_guard<std::recursive_mutex> guard(listenerLock);
    // Only the first occurrence is removed; a listener added twice stays registered once.
    auto it = std::find(listeners.begin(), listeners.end(), listener);
    if (it != listeners.end())
        listeners.erase(it);
}

void CQJEMidi::RemoveAllListeners()
{
    std::lock_guard<std::recursive_mutex> guard(listenerLock);
    listeners.clear();
}
