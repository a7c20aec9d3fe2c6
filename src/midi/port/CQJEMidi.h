#pragma once

#include "midi/port/CQJEMidiListener.h"
#include "midi/port/CQJEMidiMessage.h"
#include "midi/port/CSysExBuffer.h"
#include "midi/port/MidiBufferHeader.h"
#include "midi/port/MidiServiceEventQueue.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <juce_core/juce_core.h>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace midi
{
class MidiService;
class MidiInputPort;
class MidiOutputPort;
} // namespace midi

// The MIDI port layer: at most one input and one output port of the MIDI service,
// a receive thread on which the events of the service are handled, reassembly of
// System Exclusive messages across input buffers, and delivery to the listeners.
// A thread that waits for replies may take over the receive thread's work for a
// while (ScopedEventTaking), so a reply reaches it without waking another thread.
class CQJEMidi
{
public:
    // For its life, the constructing thread handles the port layer's events itself,
    // in PumpEvents, while the receive thread sleeps; only when the input is read by
    // the thread that handles events (a byte stream), and no other thread has taken
    // them over already. Null takes nothing.
    class ScopedEventTaking
    {
    public:
        explicit ScopedEventTaking(CQJEMidi* port);
        ~ScopedEventTaking();
        ScopedEventTaking(const ScopedEventTaking&) = delete;
        ScopedEventTaking& operator=(const ScopedEventTaking&) = delete;

    private:
        CQJEMidi* taken;
    };

    static constexpr int numInputBuffers = 128;

    explicit CQJEMidi(midi::MidiService& service);
    virtual ~CQJEMidi();

    // Starts the receive thread; call once before opening a port.
    virtual void Create(const juce::String& name);
    // Ends the receive thread.
    virtual void Destroy();

    bool MidiInOpen(int index);
    void MidiInClose();
    bool MidiOutOpen(int index);
    void MidiOutClose();
    bool MidiInOpenByName(const juce::String& name);
    bool MidiOutOpenByName(const juce::String& name);
    bool IsMidiInOpened() const { return inputHandle.load() != nullptr; }
    bool IsMidiOutOpened() const { return outputHandle.load() != nullptr; }
    int GetMidiInDeviceIndex() const { return midiInDeviceIndex.load(); }
    int GetMidiOutDeviceIndex() const { return midiOutDeviceIndex.load(); }

    int GetMidiInDeviceCount() const;
    int GetMidiOutDeviceCount() const;
    // Empty when the service cannot name the device.
    juce::String GetMidiInDeviceName(int index) const;
    juce::String GetMidiOutDeviceName(int index) const;

    bool SendShortMessage(uint8_t status, uint8_t data1, uint8_t data2);
    // Sends one long message; returns without waiting for it to go out.
    bool Out(int length, const void* bytes);
    bool SendMidiMessage(const CQJEMidiMessage& message);
    // Ends a long message that waits for a stalled device: that send fails. Call
    // from the thread that opens and closes the ports.
    void AbortSend();
    // Both ports open and their devices still there (the thread that opens and closes the ports).
    bool ArePortsAlive() const;

    void AddListener(CQJEMidiListener* listener);
    void RemoveListener(CQJEMidiListener* listener);
    void RemoveAllListeners();
    // Held during every delivery; the device manager holds it while it drops the listeners.
    std::recursive_mutex& GetListenerLock() { return listenerLock; }

    midi::MidiService& GetService() const { return service; }

    // False when the calling thread does not handle the events; else handles what
    // arrives within the time, returning after the first events or when it is up.
    bool PumpEvents(int timeoutMilliseconds);

private:
    void ReceiveThreadLoop();
    void HandleEvent(const midi::MidiServiceEvent& event);
    void OnInputData(const midi::MidiServiceEvent& event);
    void OnInputLongData(const midi::MidiServiceEvent& event);
    void Win32SendComplete(const midi::MidiServiceEvent& event);
    void ParseInputBuffer(const uint8_t* data, int count);
    int ParseExclusive(const uint8_t* data, int count, int start);
    void AbandonExclusive();
    void DeliverShortMessage(const uint8_t* bytes, int length);
    void SetReceiving(bool value);
    void SetSending(bool value);
    void ReleaseInputBuffers();
    void FreeLongMessage(midi::MidiBufferHeader* header);

    midi::MidiService& service;
    const int inputBufferSize = 2048;
    std::atomic<int> midiInDeviceIndex{-1};
    std::atomic<int> midiOutDeviceIndex{-1};
    CSysExBuffer sysExBuffer;
    std::vector<CQJEMidiListener*> listeners;
    std::recursive_mutex listenerLock;
    std::mutex flagLock;
    bool receiving = false;
    bool sending = false;
    std::atomic<bool> running{false};
    std::unique_ptr<midi::MidiInputPort> inputPort;
    std::atomic<midi::MidiInputPort*> inputHandle{nullptr};
    std::array<midi::MidiBufferHeader, numInputBuffers> inputBuffers{};
    std::unique_ptr<midi::MidiOutputPort> outputPort;
    std::atomic<midi::MidiOutputPort*> outputHandle{nullptr};
    // Sends and the closing of the output port do not overlap.
    std::mutex outputLock;
    std::thread receiveThread;
    std::mutex headerLock;
    std::atomic<bool> closing{false};
    midi::MidiServiceEventQueue events;
};
