/*
 * Hands device input to the owner through buffers the owner supplies. addBuffer queues a prepared
 * header, receiveBytes copies arriving bytes into the queued headers in order and posts each one
 * as an input event, and reset posts the rest back empty. A count of held buffers rises on each
 * addBuffer and falls only when the owner calls releaseBuffer, and close reports midiStillPlaying
 * until that count reaches zero. One mutex guards the queue, the count and the started flag, and
 * events are posted while it is held.
 */
#include "midi/port/MidiInputPort.h"

#include "midi/port/MidiServiceEventQueue.h"

#include <algorithm>
#include <cstring>

namespace midi
{

MidiInputPort::MidiInputPort(MidiServiceEventQueue& eventTarget) : target(eventTarget) {}

MidiInputPort::~MidiInputPort()
{
    // Unwatched before the connection goes, so the event queue cannot call readFromDevice on a
    // destroyed connection.
    target.unwatch(*this);
    connection.reset();
}

bool MidiInputPort::setConnection(std::unique_ptr<MidiDeviceConnection> deviceConnection)
{
    connection = std::move(deviceConnection);
    // The connection must not be null. A negative descriptor means the device feeds the port
    // itself, so nothing needs watching.
    const auto descriptor = connection->inputDescriptor();
    return descriptor < 0 || target.watch(*this, descriptor);
}

bool MidiInputPort::readFromDevice()
{
    return connection != nullptr && connection->readInput();
}

int MidiInputPort::prepareHeader(MidiBufferHeader& header)
{
    std::lock_guard<std::mutex> guard(lock);
    return prepareBufferHeader(header);
}

int MidiInputPort::unprepareHeader(MidiBufferHeader& header)
{
    std::lock_guard<std::mutex> guard(lock);
    // A header still in the queue cannot be unprepared until it has been given back.
    if (header.queued)
        return midiStillPlaying;
    header.prepared = false;
    return midiNoError;
}

int MidiInputPort::addBuffer(MidiBufferHeader& header)
{
    std::lock_guard<std::mutex> guard(lock);
    if (!header.prepared)
        return midiUnprepared;
    header.done = false;
    header.bytesRecorded = 0;
    header.queued = true;
    queue.push_back(&header);
    ++buffersHeld;
    return midiNoError;
}

int MidiInputPort::start()
{
    std::lock_guard<std::mutex> guard(lock);
    started = true;
    return midiNoError;
}

int MidiInputPort::stop()
{
    std::lock_guard<std::mutex> guard(lock);
    started = false;
    return midiNoError;
}

int MidiInputPort::reset()
{
    std::lock_guard<std::mutex> guard(lock);
    started = false;
    while (!queue.empty())
    {
        auto* header = queue.front();
        queue.pop_front();
        giveBack(*header);
    }
    return midiNoError;
}

int MidiInputPort::close()
{
    // No read of the device is under way once it is unwatched.
    target.unwatch(*this);
    connection.reset();
    std::lock_guard<std::mutex> guard(lock);
    return buffersHeld > 0 ? midiStillPlaying : midiNoError;
}

bool MidiInputPort::isAlive() const
{
    return connection != nullptr && connection->isAlive();
}

void MidiInputPort::releaseBuffer()
{
    std::lock_guard<std::mutex> guard(lock);
    --buffersHeld;
}

void MidiInputPort::giveBack(MidiBufferHeader& header)
{
    header.queued = false;
    header.done = true;
    MidiServiceEvent event;
    event.kind = MidiServiceEvent::Kind::inputLongData;
    event.header = &header;
    event.inputPort = this;
    target.post(event);
}

void MidiInputPort::receiveBytes(const uint8_t* bytes, size_t length)
{
    std::lock_guard<std::mutex> guard(lock);
    // Like any MIDI driver, input that finds no free buffer is lost.
    while (started && length > 0 && !queue.empty())
    {
        auto* header = queue.front();
        queue.pop_front();
        // Each buffer is given back after one copy, even when only partly filled. For example, 100
        // bytes arriving with 64-byte buffers fill one buffer with 64 and post it, then put 36 in
        // the next.
        const auto count = std::min(length, static_cast<size_t>(header->bufferLength));
        std::memcpy(header->data, bytes, count);
        header->bytesRecorded = static_cast<int>(count);
        giveBack(*header);
        bytes += count;
        length -= count;
    }
}

void MidiInputPort::receiveShortMessage(uint32_t packedMessage)
{
    std::lock_guard<std::mutex> guard(lock);
    if (!started)
        return;
    MidiServiceEvent event;
    event.kind = MidiServiceEvent::Kind::inputData;
    event.shortMessage = packedMessage;
    event.inputPort = this;
    target.post(event);
}

} // namespace midi
