#pragma once

#include "midi/port/MidiPort.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Records what a port layer delivers as readable lines ("short 90 3C 40",
// "data 3", "sysex F0 7E F7", "sent 6").
class MidiTestListener : public midi::MidiPortListener
{
public:
    static std::string hex(const uint8_t* bytes, size_t length)
    {
        std::string text;
        for (size_t i = 0; i < length; ++i)
        {
            if (i > 0)
                text += ' ';
            text += juce::String::toHexString(bytes[i]).paddedLeft('0', 2).toUpperCase().toStdString();
        }
        return text;
    }

    void onShortMessage(midi::MidiPort&, const midi::MidiPortMessage& message) override
    {
        record("short " + hex(message.getData(), message.getLength()));
    }
    void onSysExMessage(midi::MidiPort&, const midi::MidiPortMessage& message) override
    {
        record("sysex " + hex(message.getData(), message.getLength()));
        if (onSysEx)
            onSysEx();
    }
    void onSysExData(midi::MidiPort&, int byteCount, const uint8_t*) override
    {
        record("data " + std::to_string(byteCount));
    }
    void onLongMessageSent(midi::MidiPort&, int length) override
    {
        {
            // Set before the line is there, so a test that has waited for the line may read it.
            std::lock_guard<std::mutex> guard(lock);
            sentOnThread = std::this_thread::get_id();
        }
        record("sent " + std::to_string(length));
    }

    std::vector<std::string> lines()
    {
        std::lock_guard<std::mutex> guard(lock);
        return recorded;
    }

    // Waits (without a message loop) until at least count lines are there.
    bool waitForLines(size_t count, int timeoutMilliseconds = 3000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
        while (lines().size() < count)
        {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    std::function<void()> onSysEx;
    std::thread::id sentOnThread;

private:
    void record(const std::string& line)
    {
        std::lock_guard<std::mutex> guard(lock);
        recorded.push_back(line);
    }

    std::mutex lock;
    std::vector<std::string> recorded;
};
