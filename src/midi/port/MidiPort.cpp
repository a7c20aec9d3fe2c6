/*
 * Opens one input and one output of the MIDI service and passes traffic between them and
 * registered listeners. A receive thread started by create takes events from the shared queue.
 * Filled input buffers are parsed into short and System Exclusive messages and queued again,
 * parsed short input is delivered directly, and completed long sends are reported and freed. A
 * thread holding the queue through ScopedEventTaking can handle the same events with pumpEvents.
 */
#include "midi/port/MidiPort.h"

#include "midi/port/MidiInputPort.h"
#include "midi/port/MidiMessageLength.h"
#include "midi/port/MidiOutputPort.h"
#include "midi/port/MidiService.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace midi
{

// Where the layer reports a refused service call; deliberately silent.
static void trace(const char*, const char*) {}

MidiPort::MidiPort(MidiService& midiService) : service(midiService) {}

// Closing the input waits for the receive thread to hand back every buffer, so the thread is
// stopped only after both ports are closed.
MidiPort::~MidiPort()
{
    midiOutClose();
    midiInClose();
    destroy();
}

void MidiPort::create(const juce::String&)
{
    // Only one receive thread is started; a second call does nothing, and the name argument is not
    // used.
    if (receiveThread.joinable())
        return;
    running = true;
    try
    {
        receiveThread = std::thread([this] { receiveThreadLoop(); });
    }
    catch (const std::system_error&)
    {
        running = false;
        trace("MidiPort::create() - %s", "Faild to create thread.");
    }
}

void MidiPort::destroy()
{
    if (!receiveThread.joinable())
        return;
    // The quit event wakes a thread blocked in take; clearing running alone would leave it
    // waiting.
    running = false;
    MidiServiceEvent quit;
    quit.kind = MidiServiceEvent::Kind::quit;
    events.post(quit);
    receiveThread.join();
}

void MidiPort::receiveThreadLoop()
{
    while (running)
        handleEvent(events.take());
}

void MidiPort::handleEvent(const MidiServiceEvent& event)
{
    switch (event.kind)
    {
    case MidiServiceEvent::Kind::inputData:
        onInputData(event);
        break;
    case MidiServiceEvent::Kind::inputLongData:
        onInputLongData(event);
        break;
    case MidiServiceEvent::Kind::outputDone:
        win32SendComplete(event);
        break;
    case MidiServiceEvent::Kind::quit:
        running = false;
        break;
    }
}

bool MidiPort::pumpEvents(int timeoutMilliseconds)
{
    // Only the thread that currently takes the queue's events may pump them; any other thread gets
    // false and nothing is handled.
    if (!events.isTakenByThisThread())
        return false;
    MidiServiceEvent event;
    // Waits up to the timeout for a first event, then handles whatever else is already queued
    // without waiting again.
    if (events.takeFor(event, timeoutMilliseconds))
        do
            handleEvent(event);
        while (events.takeFor(event, 0));
    return true;
}

MidiPort::ScopedEventTaking::ScopedEventTaking(MidiPort* port)
    : taken(port != nullptr && port->events.borrowTaking() ? port : nullptr)
{
}

MidiPort::ScopedEventTaking::~ScopedEventTaking()
{
    if (taken != nullptr)
        taken->events.returnTaking();
}

bool MidiPort::midiInOpen(int index)
{
    if (isMidiInOpened())
    {
        trace("MidiPort::midiInOpen() - %s", "MIDI IN already opened.");
        return false;
    }
    if (index < 0 || index >= getMidiInDeviceCount())
    {
        trace("MidiPort::midiInOpen() - %s", "Not found MIDI IN device.");
        return false;
    }
    // Returned buffers are only handled by the receive thread, so without it a close could never finish.
    if (!receiveThread.joinable())
    {
        trace("MidiPort::midiInOpen() - %s", "No receive thread.");
        return false;
    }
    inputPort = service.openInput(index, events);
    if (inputPort == nullptr)
    {
        trace("MidiPort::midiInOpen() - %s", "Faild to midiInOpen()");
        return false;
    }
    // inputHandle mirrors inputPort so that other threads can compare and read it without touching
    // the unique pointer.
    inputHandle = inputPort.get();

    closing = false;
    // Each input buffer gets a zeroed block of inputBufferSize bytes and is prepared and queued; a
    // failure at any one closes the input again.
    for (auto& header : inputBuffers)
    {
        header = midi::MidiBufferHeader{};
        header.data = new uint8_t[static_cast<size_t>(inputBufferSize)]();
        header.bufferLength = inputBufferSize;
        if (inputPort->prepareHeader(header) != midiNoError)
        {
            trace("MidiPort::midiInOpen() - %s", "Faild to midiInPrepareHeader()");
            midiInClose();
            return false;
        }
        if (inputPort->addBuffer(header) != midiNoError)
        {
            trace("MidiPort::midiInOpen() - %s", "Faild to midiInAddBuffer()");
            midiInClose();
            return false;
        }
    }
    // Emptied before input starts: from then on only the thread handling events touches it.
    sysExBuffer.clear();
    sysExBuffer.setInProgress(false);
    if (inputPort->start() != midiNoError)
    {
        trace("MidiPort::midiInOpen() - %s", "Faild to midiInStart()");
        midiInClose();
        return false;
    }

    midiInDeviceIndex = index;
    return true;
}

void MidiPort::midiInClose()
{
    if (inputPort == nullptr)
        return;
    midiInDeviceIndex = -1;
    if (inputPort->stop() != midiNoError)
    {
        trace("MidiPort::midiInClose() - %s", "Faild to midiInStop()");
        return;
    }
    {
        std::lock_guard<std::mutex> guard(headerLock);
        // Set under the header lock so that onInputLongData, which checks it under the same lock,
        // stops queueing buffers again before reset posts them back.
        closing = true;
    }
    // Reset posts every queued buffer back empty; the receive thread handles those events and
    // releases each buffer, which is what lets the close loop below finish.
    if (inputPort->reset() != midiNoError)
    {
        trace("MidiPort::midiInClose() - %s", "Faild to midiInReset()");
        return;
    }
    // The port checks under its own lock whether a header is still prepared.
    for (auto& header : inputBuffers)
        inputPort->unprepareHeader(header);
    // The receive thread may still be parsing a filled buffer; the blocks are freed once the device has let
    // go.
    while (inputPort->close() == midiStillPlaying)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    releaseInputBuffers();
    inputHandle = nullptr;
    inputPort.reset();
}

void MidiPort::releaseInputBuffers()
{
    for (auto& header : inputBuffers)
    {
        delete[] header.data;
        header = midi::MidiBufferHeader{};
    }
}

bool MidiPort::midiOutOpen(int index)
{
    if (isMidiOutOpened())
    {
        trace("MidiPort::midiOutOpen() - %s", "MIDI OUT already opened.");
        return false;
    }
    if (index < 0 || index >= getMidiOutDeviceCount())
    {
        trace("MidiPort::midiOutOpen() - %s", "Not found MIDI OUT device.");
        return false;
    }
    auto port = service.openOutput(index, events);
    if (port == nullptr)
    {
        trace("MidiPort::midiOutOpen() - %s", "Faild to midiOutOpen()");
        return false;
    }
    // The port is opened without the lock and only published under it, so senders see either no
    // port or a complete one.
    std::lock_guard<std::mutex> guard(outputLock);
    outputPort = std::move(port);
    outputHandle = outputPort.get();
    midiOutDeviceIndex = index;
    return true;
}

void MidiPort::midiOutClose()
{
    // A send waiting for a stalled device holds the output lock.
    abortSend();
    std::lock_guard<std::mutex> guard(outputLock);
    if (outputPort == nullptr)
        return;
    midiOutDeviceIndex = -1;
    if (outputPort->close() != midiNoError)
    {
        trace("MidiPort::midiOutClose() - %s", "Faild to midiOutClose()");
        return;
    }
    outputHandle = nullptr;
    outputPort.reset();
}

void MidiPort::abortSend()
{
    // Reads the atomic handle instead of taking the output lock, which the stalled send may be
    // holding.
    if (auto* output = outputHandle.load())
        output->abortSend();
}

bool MidiPort::arePortsAlive() const
{
    const auto* input = inputHandle.load();
    const auto* output = outputHandle.load();
    return input != nullptr && input->isAlive() && output != nullptr && output->isAlive();
}

static juce::String findDeviceName(bool found, const juce::String& name, const char* failure)
{
    if (found)
        return name;
    std::printf("%s", failure);
    return {};
}

bool MidiPort::midiInOpenByName(const juce::String& name)
{
    const auto count = getMidiInDeviceCount();
    for (int index = 0; index < count; ++index)
        if (getMidiInDeviceName(index) == name)
            return midiInOpen(index);
    return false;
}

bool MidiPort::midiOutOpenByName(const juce::String& name)
{
    const auto count = getMidiOutDeviceCount();
    for (int index = 0; index < count; ++index)
        if (getMidiOutDeviceName(index) == name)
            return midiOutOpen(index);
    return false;
}

int MidiPort::getMidiInDeviceCount() const
{
    return service.getNumInputDevices();
}

int MidiPort::getMidiOutDeviceCount() const
{
    return service.getNumOutputDevices();
}

juce::String MidiPort::getMidiInDeviceName(int index) const
{
    juce::String name;
    const auto found = service.getInputDeviceName(index, name);
    return findDeviceName(found, name, "Faild to midiInGetDevCaps()\n");
}

juce::String MidiPort::getMidiOutDeviceName(int index) const
{
    juce::String name;
    const auto found = service.getOutputDeviceName(index, name);
    return findDeviceName(found, name, "Faild to midiOutGetDevCaps()\n");
}

bool MidiPort::sendShortMessage(uint8_t status, uint8_t data1, uint8_t data2)
{
    std::lock_guard<std::mutex> guard(outputLock);
    if (outputPort == nullptr)
        return false;
    // Packs the status into the low byte, then data1 and data2, the layout that
    // MidiOutputPort::shortMessage unpacks: 0x90, 0x3C, 0x40 gives 0x00403C90.
    const auto word = static_cast<uint32_t>(status) | static_cast<uint32_t>(data1) << 8 |
                      static_cast<uint32_t>(data2) << 16;
    return outputPort->shortMessage(word) == midiNoError;
}

bool MidiPort::out(int length, const void* bytes)
{
    std::lock_guard<std::mutex> guard(outputLock);
    if (outputPort == nullptr)
        return false;
    // sending stays true from here until the completion event is handled, or until one of the
    // failures below.
    setSending(true);
    auto* header = new MidiBufferHeader{};
    // With a length of 0 or less the block stays null and prepareHeader refuses it, so the call
    // fails.
    if (length > 0)
    {
        header->data = new uint8_t[static_cast<size_t>(length)]();
        std::memcpy(header->data, bytes, static_cast<size_t>(length));
        header->bufferLength = length;
    }
    if (outputPort->prepareHeader(*header) != midiNoError)
    {
        trace("MidiPort::out() - %s", "Faild to midiOutPrepare Header()");
        freeLongMessage(header);
        setSending(false);
        return false;
    }
    if (outputPort->longMessage(*header) != midiNoError)
    {
        trace("MidiPort::out() - %s", "Faild to midiOutLongMsg()");
        freeLongMessage(header);
        setSending(false);
        return false;
    }
    // On success the header belongs to the completion event, which win32SendComplete frees.
    return true;
}

void MidiPort::freeLongMessage(MidiBufferHeader* header)
{
    delete[] header->data;
    delete header;
}

bool MidiPort::sendMidiMessage(const MidiPortMessage& message)
{
    if (message.isSysEx())
        return out(static_cast<int>(message.getLength()), message.getData());
    return sendShortMessage(message.getStatusByte(), message.getData1(), message.getData2());
}

void MidiPort::win32SendComplete(const MidiServiceEvent& event)
{
    auto* header = event.header;
    // The output may have been closed or reopened since the send, so the event's port is compared
    // with the current one.
    bool portOpen = false;
    {
        std::lock_guard<std::mutex> guard(outputLock);
        portOpen = event.outputPort == outputPort.get();
    }
    if (portOpen && !header->done)
    {
        // Listeners are told only while the sending port is still the open one.
        std::lock_guard<std::recursive_mutex> guard(listenerLock);
        for (auto* listener : listeners)
            listener->onLongMessageSent(*this, header->bufferLength);
    }
    {
        // A completion that comes after the output was closed only frees its buffer.
        std::lock_guard<std::mutex> outputGuard(outputLock);
        std::lock_guard<std::mutex> guard(headerLock);
        // The header is freed unless the current port refuses to unprepare it; that case is only
        // traced.
        if (event.outputPort == outputPort.get() && outputPort->unprepareHeader(*header) != midiNoError)
            trace("MidiPort::win32SendComplete() - %s", "Faild to midiOutUnprepareHeader()");
        else
            freeLongMessage(header);
    }
    setSending(false);
}

void MidiPort::onInputData(const MidiServiceEvent& event)
{
    // Short input from an input that has since been closed or replaced is dropped.
    if (event.inputPort != inputHandle.load())
        return;
    const uint8_t bytes[3] = {static_cast<uint8_t>(event.shortMessage),
                              static_cast<uint8_t>(event.shortMessage >> 8),
                              static_cast<uint8_t>(event.shortMessage >> 16)};
    // The length comes from the status byte, so a program change 0xC5 delivers two bytes and the
    // third is ignored.
    deliverShortMessage(bytes, messageLengthForStatus(bytes[0]));
}

void MidiPort::onInputLongData(const MidiServiceEvent& event)
{
    auto* port = event.inputPort;
    auto& header = *event.header;
    if (port == inputHandle.load())
    {
        // An empty buffer returned outside closing is unprepared and not queued again; while
        // closing, buffers go to the parser and are not requeued.
        if (header.bytesRecorded <= 0 && !closing)
        {
            port->unprepareHeader(header);
        }
        else
        {
            parseInputBuffer(header.data, header.bytesRecorded);
            std::lock_guard<std::mutex> guard(headerLock);
            if (!closing)
            {
                // Unprepare, prepare and add put the same header back at the end of the port's
                // queue, with its recorded count cleared.
                port->unprepareHeader(header);
                port->prepareHeader(header);
                port->addBuffer(header);
            }
        }
    }
    // Every returned buffer is released, whichever branch ran, so the port's close can see its
    // count fall; a requeued buffer was already counted again by addBuffer.
    port->releaseBuffer();
}

void MidiPort::parseInputBuffer(const uint8_t* data, int count)
{
    int position = 0;
    // A message left unfinished by the previous buffer is continued from position 0 before
    // anything else.
    if (sysExBuffer.isInProgress())
        position = parseExclusive(data, count, 0);
    while (position < count)
    {
        const auto byte = data[position];
        // Data bytes outside a System Exclusive message belong to no status byte here and are
        // skipped.
        if (byte < 0x80)
        {
            ++position;
            continue;
        }
        if (byte == 0xF0)
        {
            // Starts from an empty buffer; parseExclusive then takes this 0xF0 as the message's
            // first byte.
            sysExBuffer.clear();
            setReceiving(false);
            position = parseExclusive(data, count, position);
            continue;
        }
        const auto length = messageLengthForStatus(byte);
        // A short message cut off by the end of the buffer is dropped: 0x90 0x3C as the last two
        // bytes leaves 2, fewer than 3, and the data byte that follows in the next buffer is
        // skipped.
        if (count - position < length)
            break;
        // A status of 0xF6 or above, such as a real-time byte or a stray 0xF7, counts as a
        // one-byte message.
        deliverShortMessage(data + position, length);
        position += length;
    }
}

// Runs the exclusive rules from start; returns where the outside rules go on.
int MidiPort::parseExclusive(const uint8_t* data, int count, int start)
{
    // A message that continues from the previous buffer never takes a new 0xF0 as its own byte.
    const bool startsMessage = !sysExBuffer.isInProgress();
    for (int position = start; position < count; ++position)
    {
        const auto byte = data[position];
        if (byte < 0x80)
        {
            if (sysExBuffer.isFull())
            {
                // The data bytes up to the next status byte are skipped by the outside rules.
                abandonExclusive();
                return position;
            }
            // The whole run of data bytes at once, as far as the buffer has room.
            auto end = position + 1;
            // With 10 data bytes from position 20 and 4 bytes of room, 4 are appended, position
            // moves to 23 and the loop brings it to 24, where the full buffer abandons the
            // message.
            while (end < count && data[end] < 0x80)
                ++end;
            const auto length = std::min(static_cast<size_t>(end - position), sysExBuffer.getRoom());
            setReceiving(true);
            sysExBuffer.append(data + position, length);
            sysExBuffer.setInProgress(true);
            position += static_cast<int>(length) - 1;
        }
        else if (byte == 0xF0 && position == start && startsMessage)
        {
            // 0xF0 is accepted only as the first byte of a fresh message; anywhere else it reaches
            // the last branch, which abandons the collected bytes, and the outer loop then starts
            // a new message at it.
            setReceiving(true);
            sysExBuffer.append(byte);
            sysExBuffer.setInProgress(true);
        }
        else if (isRealTimeByte(byte))
        {
            // Real-time bytes may come anywhere in the stream and never end a message.
            deliverShortMessage(&byte, 1);
        }
        else if (byte == 0xF7)
        {
            sysExBuffer.append(byte);
            sysExBuffer.setInProgress(false);
            const auto& bytes = sysExBuffer.getBytes();
            const MidiPortMessage message(bytes.data(), static_cast<uint32_t>(bytes.size()));
            {
                std::lock_guard<std::recursive_mutex> guard(listenerLock);
                for (auto* listener : listeners)
                {
                    // Each listener gets this buffer's share of the message, from start through
                    // 0xF7, before the whole message.
                    listener->onSysExData(*this, position - start + 1, data + start);
                    listener->onSysExMessage(*this, message);
                }
            }
            setReceiving(false);
            return position + 1;
        }
        else
        {
            // Any other status byte ends the message unfinished; its position is returned so the
            // outer loop reads it as the start of the next message.
            abandonExclusive();
            return position;
        }
    }
    if (sysExBuffer.isInProgress())
    {
        // A message still open at the end of the buffer reports the bytes seen so far from start;
        // the rest arrive with the next buffer.
        std::lock_guard<std::recursive_mutex> guard(listenerLock);
        for (auto* listener : listeners)
            listener->onSysExData(*this, count - start, data + start);
    }
    return count;
}

void MidiPort::abandonExclusive()
{
    setReceiving(false);
    sysExBuffer.clear();
    sysExBuffer.setInProgress(false);
}

void MidiPort::deliverShortMessage(const uint8_t* bytes, int length)
{
    const MidiPortMessage message(bytes, static_cast<uint32_t>(length));
    std::lock_guard<std::recursive_mutex> guard(listenerLock);
    for (auto* listener : listeners)
        listener->onShortMessage(*this, message);
}

void MidiPort::setReceiving(bool value)
{
    // Only the thread handling events writes the flag, so it may read it unlocked; the lock is
    // taken when the flag changes, not for every byte of a message.
    if (receiving == value)
        return;
    std::lock_guard<std::mutex> guard(flagLock);
    receiving = value;
}

void MidiPort::setSending(bool value)
{
    // The lock is taken on every call, since out sets the flag on the calling thread and
    // win32SendComplete clears it on the event thread.
    std::lock_guard<std::mutex> guard(flagLock);
    sending = value;
}

void MidiPort::addListener(MidiPortListener* listener)
{
    std::lock_guard<std::recursive_mutex> guard(listenerLock);
    listeners.push_back(listener);
}

void MidiPort::removeListener(MidiPortListener* listener)
{
    std::lock_guard<std::recursive_mutex> guard(listenerLock);
    auto it = std::find(listeners.begin(), listeners.end(), listener);
    if (it != listeners.end())
        listeners.erase(it);
}

void MidiPort::removeAllListeners()
{
    std::lock_guard<std::recursive_mutex> guard(listenerLock);
    listeners.clear();
}

} // namespace midi
