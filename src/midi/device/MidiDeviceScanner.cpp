/*
 * Finds which MIDI input and output belong to a device that answers the search request.
 * openDevices opens every port the service offers, and startScanning runs the scanner thread. That
 * thread sends one request to each output, tagged with the output's own index, then waits up to
 * replyWait for a matching reply. Replies arrive on the ports' threads in onSysExMessage, which
 * records the input and the echoed output index under foundLock and wakes the waiting thread.
 * Whether or not a reply came, an async update returns to the message thread, stops the thread,
 * closes every port and tells the listeners, so openDevices must precede each scan.
 */
#include "midi/device/MidiDeviceScanner.h"

#include "midi/port/MidiService.h"

namespace midi
{

MidiDeviceScanner::MidiDeviceScanner(MidiService& midiService)
    : juce::Thread("MidiDeviceScannerThread"), service(midiService)
{
}

MidiDeviceScanner::~MidiDeviceScanner()
{
    // Signalled before stopThread, which waits without limit, so that run() stops waiting now
    // rather than sitting out replyWait.
    replyArrived.signal();
    stopThread(-1);
    // A run() that already finished may have queued handleAsyncUpdate; cancelling it keeps that
    // callback off a destroyed object.
    cancelPendingUpdate();
    closeDevices();
}

std::vector<uint8_t> MidiDeviceScanner::makeSearchDeviceRequest(int outputIndex)
{
    // The index goes in as a 7-bit data byte, so outputs 0 to 127 are told apart; index 130 would
    // be sent as 2.
    return {0xF0, makerId, searchDevice, searchRequest, static_cast<uint8_t>(outputIndex & 0x7F), 0xF7};
}

bool MidiDeviceScanner::openDevices()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (!inputs.empty() || !outputs.empty())
        return true;
    juce::Thread::sleep(100);
    const int inputCount = service.getNumInputDevices();
    const int outputCount = service.getNumOutputDevices();
    // When either list is empty nothing is opened, and the caller gets false.
    if (inputCount == 0 || outputCount == 0)
        return false;
    for (int index = 0; index < inputCount; ++index)
    {
        auto port = std::make_unique<MidiPort>(service);
        port->create("MidiDeviceScanner");
        // A port that fails to open is skipped, but each kept port keeps the service's device
        // number, so a list position and its index can differ.
        if (port->midiInOpen(index))
            inputs.push_back({std::move(port), index});
    }
    // Listening starts once the list is complete, as replies read it from the ports' threads.
    for (auto& input : inputs)
        input.port->addListener(this);
    for (int index = 0; index < outputCount; ++index)
    {
        auto port = std::make_unique<MidiPort>(service);
        port->create("MidiDeviceScanner");
        if (port->midiOutOpen(index))
            outputs.push_back({std::move(port), index});
    }
    return true;
}

void MidiDeviceScanner::closeDevices()
{
    for (auto& input : inputs)
        input.port->removeAllListeners();
    inputs.clear();
    outputs.clear();
}

void MidiDeviceScanner::startScanning()
{
    // Set before either path so that isScanning stays true until handleAsyncUpdate has told the
    // listeners.
    scanning = true;
    if (inputs.empty() && outputs.empty())
    {
        triggerAsyncUpdate();
        return;
    }
    juce::Thread::sleep(100);
    // Without its thread the scan ends at once, finding nothing, so quitting is never held up.
    if (!startThread())
        triggerAsyncUpdate();
}

void MidiDeviceScanner::run()
{
    {
        std::lock_guard<std::mutex> guard(foundLock);
        // Reset under the same lock that onSysExMessage holds while recording, so a late reply
        // from an earlier scan cannot mix with this reset.
        found = false;
        foundInIndex = -1;
        foundOutIndex = -1;
    }
    // Cleared before any request goes out, so that an older signal cannot end this wait early.
    replyArrived.reset();
    for (auto& output : outputs)
    {
        const auto request = makeSearchDeviceRequest(output.index);
        output.port->sendMidiMessage(MidiPortMessage(request.data(), static_cast<uint32_t>(request.size())));
    }
    // Returns on the first accepted reply or after replyWait milliseconds; both cases end in the
    // same way.
    replyArrived.wait(replyWait);
    triggerAsyncUpdate();
}

void MidiDeviceScanner::handleAsyncUpdate()
{
    juce::Thread::sleep(100);
    stopThread(-1);
    // Removing the listeners first means no further reply reaches onSysExMessage once the ports
    // are gone.
    closeDevices();
    scanning = false;
    callListeners([](MidiDeviceScannerListener& listener) { listener.onScannerFinished(); });
}

void MidiDeviceScanner::onSysExMessage(MidiPort& source, const MidiPortMessage& message)
{
    if (found || message.getLength() != 15)
        return;
    const auto* bytes = message.getData();
    if (bytes[0] != 0xF0 || bytes[1] != makerId || bytes[2] != searchDevice || bytes[3] != searchReply)
        return;
    // Two 7-bit bytes, low byte first, each shifted by whole bytes: byte 6 = 0x10 and byte 7 =
    // 0x01 give 0x0110, that is 272.
    const int family = (bytes[7] & 0x7F) << 8 | (bytes[6] & 0x7F);
    const int member = (bytes[9] & 0x7F) << 8 | (bytes[8] & 0x7F);
    if (family != expectedFamily || (expectedMember != -1 && member != expectedMember))
        return;

    std::lock_guard<std::mutex> guard(foundLock);
    // Checked again under the lock, because two inputs can reply at the same moment; only the
    // first one is recorded.
    if (found)
        return;
    for (const auto& input : inputs)
    {
        // The reply's input is found by the identity of its port object.
        if (input.port.get() != &source)
            continue;
        foundInIndex = input.index;
        foundOutIndex = bytes[5] & 0x7F;
        found = true;
        replyArrived.signal();
        return;
    }
}

} // namespace midi
