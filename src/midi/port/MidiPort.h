#pragma once

#include "midi/port/MidiBufferHeader.h"
#include "midi/port/MidiPortListener.h"
#include "midi/port/MidiPortMessage.h"
#include "midi/port/MidiServiceEventQueue.h"
#include "midi/port/SysExBuffer.h"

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

// The MIDI port layer: at most one input and one output port of the MIDI service,
// a receive thread on which the events of the service are handled, reassembly of
// System Exclusive messages across input buffers, and delivery to the listeners.
// A thread that waits for replies may take over the receive thread's work for a
// while (ScopedEventTaking), so a reply reaches it without waking another thread.
class MidiPort
{
public:
    // For its life, the constructing thread handles the port layer's events itself,
    // in PumpEvents, while the receive thread sleeps; only when the input is read by
    // the thread that handles events (a byte stream or the sequencer), and no other
    // thread has taken them over already. Null takes nothing.
    class ScopedEventTaking
    {
    public:
        explicit ScopedEventTaking(MidiPort* port);
        ~ScopedEventTaking();
        ScopedEventTaking(const ScopedEventTaking&) = delete;
        ScopedEventTaking& operator=(const ScopedEventTaking&) = delete;

    private:
        MidiPort* taken;
    };

    static constexpr int numInputBuffers = 128;

    explicit MidiPort(MidiService& service);
    virtual ~MidiPort();

    // Starts the receive thread; call once before opening a port.
    virtual void create(const juce::String& name);
    // Ends the receive thread.
    virtual void destroy();

    bool midiInOpen(int index);
    void midiInClose();
    bool midiOutOpen(int index);
    void midiOutClose();
    bool midiInOpenByName(const juce::String& name);
    bool midiOutOpenByName(const juce::String& name);
    bool isMidiInOpened() const { return inputHandle.load() != nullptr; }
    bool isMidiOutOpened() const { return outputHandle.load() != nullptr; }
    int getMidiInDeviceIndex() const { return midiInDeviceIndex.load(); }
    int getMidiOutDeviceIndex() const { return midiOutDeviceIndex.load(); }

    int getMidiInDeviceCount() const;
    int getMidiOutDeviceCount() const;
    // Empty when the service cannot name the device.
    juce::String getMidiInDeviceName(int index) const;
    juce::String getMidiOutDeviceName(int index) const;

    bool sendShortMessage(uint8_t status, uint8_t data1, uint8_t data2);
    // Sends one long message; returns without waiting for it to go out.
    bool out(int length, const void* bytes);
    bool sendMidiMessage(const MidiPortMessage& message);
    // Ends a long message that waits for a stalled device: that send fails. Call
    // from the thread that opens and closes the ports.
    void abortSend();
    // Both ports open and their devices still there (the thread that opens and closes the ports).
    bool arePortsAlive() const;

    void addListener(MidiPortListener* listener);
    void removeListener(MidiPortListener* listener);
    void removeAllListeners();
    // Held during every delivery; the device manager holds it while it drops the listeners.
    std::recursive_mutex& getListenerLock() { return listenerLock; }

    MidiService& getService() const { return service; }

    // False when the calling thread does not handle the events; else handles what
    // arrives within the time, returning after the first events or when it is up.
    bool pumpEvents(int timeoutMilliseconds);

private:
    void receiveThreadLoop();
    void handleEvent(const MidiServiceEvent& event);
    void onInputData(const MidiServiceEvent& event);
    void onInputLongData(const MidiServiceEvent& event);
    void win32SendComplete(const MidiServiceEvent& event);
    void parseInputBuffer(const uint8_t* data, int count);
    int parseExclusive(const uint8_t* data, int count, int start);
    void abandonExclusive();
    void deliverShortMessage(const uint8_t* bytes, int length);
    void setReceiving(bool value);
    void setSending(bool value);
    void releaseInputBuffers();
    void freeLongMessage(MidiBufferHeader* header);

    MidiService& service;
    const int inputBufferSize = 2048;
    std::atomic<int> midiInDeviceIndex{-1};
    std::atomic<int> midiOutDeviceIndex{-1};
    SysExBuffer sysExBuffer;
    std::vector<MidiPortListener*> listeners;
    std::recursive_mutex listenerLock;
    std::mutex flagLock;
    bool receiving = false;
    bool sending = false;
    std::atomic<bool> running{false};
    std::unique_ptr<MidiInputPort> inputPort;
    std::atomic<MidiInputPort*> inputHandle{nullptr};
    std::array<MidiBufferHeader, numInputBuffers> inputBuffers{};
    std::unique_ptr<MidiOutputPort> outputPort;
    std::atomic<MidiOutputPort*> outputHandle{nullptr};
    // Sends and the closing of the output port do not overlap.
    std::mutex outputLock;
    std::thread receiveThread;
    std::mutex headerLock;
    std::atomic<bool> closing{false};
    MidiServiceEventQueue events;
};

} // namespace midi
