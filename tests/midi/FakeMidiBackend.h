/*
 * Stands in for a MIDI device backend. It lists a chosen number of devices and hands out
 * connections. It keeps a registry of open input ports and a log of sent messages, both under one
 * lock. Tests feed input with push, which reaches whichever port has that device open, and read
 * sends back with sent. onSend lets a test answer each send.
 */
#pragma once

#include "midi/port/MidiDeviceBackend.h"
#include "midi/port/MidiInputPort.h"

#include <functional>
#include <mutex>
#include <vector>

// A backend whose devices the test drives: input bytes are pushed in chosen
// chunks, and what the port layer sends is recorded.
class FakeMidiBackend : public midi::MidiDeviceBackend
{
public:
    explicit FakeMidiBackend(int deviceCount = 2) : devices(deviceCount) {}

    juce::StringArray getInputDeviceNames() override { return names(); }
    juce::StringArray getOutputDeviceNames() override { return names(); }

    std::unique_ptr<midi::MidiDeviceConnection> openInput(int index, midi::MidiInputPort& port) override
    {
        // With refuseOpen set, both open calls give no connection.
        if (refuseOpen)
            return nullptr;
        return std::make_unique<Input>(*this, index, port);
    }

    std::unique_ptr<midi::MidiDeviceConnection> openOutput(int index) override
    {
        if (refuseOpen)
            return nullptr;
        return std::make_unique<Output>(*this, index);
    }

    // One read of the device: the bytes fill as many input buffers as they need.
    void push(int device, const std::vector<uint8_t>& bytes)
    {
        std::lock_guard<std::mutex> guard(lock);
        // Holding the lock while the port takes the bytes keeps Input's destructor from
        // unregistering the port mid-call. Listeners reached from here must not call push or sent
        // on this thread, because the mutex is not recursive.
        if (auto* port = inputs[static_cast<size_t>(device)])
            port->receiveBytes(bytes.data(), bytes.size());
    }

    std::vector<std::vector<uint8_t>> sent(int device)
    {
        std::lock_guard<std::mutex> guard(lock);
        // Returns a copy, so the test can read it while sends go on.
        return sentMessages[static_cast<size_t>(device)];
    }

    // Plays the devices' side: called after each send with the output's index.
    std::function<void(int device, const std::vector<uint8_t>& bytes)> onSend;
    bool refuseOpen = false;
    bool refuseSend = false;

private:
    juce::StringArray names() const
    {
        juce::StringArray list;
        for (int i = 0; i < devices; ++i)
            list.add("Fake " + juce::String(i));
        return list;
    }

    struct Input : midi::MidiDeviceConnection
    {
        Input(FakeMidiBackend& owner, int device, midi::MidiInputPort& port) : backend(owner), index(device)
        {
            std::lock_guard<std::mutex> guard(backend.lock);
            // Registers the port under its device index. Both tables have 8 slots, so the index
            // must be below 8.
            backend.inputs[static_cast<size_t>(index)] = &port;
        }
        ~Input() override
        {
            std::lock_guard<std::mutex> guard(backend.lock);
            backend.inputs[static_cast<size_t>(index)] = nullptr;
        }
        // An input connection refuses to send.
        bool send(const uint8_t*, size_t) override { return false; }
        FakeMidiBackend& backend;
        int index;
    };

    struct Output : midi::MidiDeviceConnection
    {
        Output(FakeMidiBackend& owner, int device) : backend(owner), index(device) {}
        bool send(const uint8_t* bytes, size_t length) override
        {
            if (backend.refuseSend)
                return false;
            const std::vector<uint8_t> message(bytes, bytes + length);
            {
                std::lock_guard<std::mutex> guard(backend.lock);
                backend.sentMessages[static_cast<size_t>(index)].push_back(message);
            }
            // Called after the lock is released, so the handler may push replies or read sent
            // without blocking.
            if (backend.onSend)
                backend.onSend(index, message);
            return true;
        }
        FakeMidiBackend& backend;
        int index;
    };

    int devices;
    std::mutex lock;
    std::vector<midi::MidiInputPort*> inputs = std::vector<midi::MidiInputPort*>(8, nullptr);
    std::vector<std::vector<std::vector<uint8_t>>> sentMessages =
        std::vector<std::vector<std::vector<uint8_t>>>(8);
};
