#pragma once

#include "SocketSelvarinePeer.h"
#include "TestSupport.h"
#include "midi/device/MidiDeviceManager.h"
#include "midi/process/MidiCommunicationProcess.h"
#include "midi/process/MidiCommunicationThread.h"
#include "midi/protocol/MidiCommunicationTask.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace test_support
{

// Runs processes against a SocketSelvarinePeer reached by its port name, with
// reply time-outs shortened twentyfold.
class DeviceProcessFixture : public ::testing::Test
{
protected:
    // Only the device manager goes: deleting the framework's own singletons
    // would take the X display from under the dialog tests.
    static void resetDeviceManager() { delete midi::MidiDeviceManager::getInstanceWithoutCreating(); }

    void SetUp() override
    {
        resetDeviceManager();
        const auto path = juce::File::getSpecialLocation(juce::File::tempDirectory)
                              .getNonexistentChildFile("selvarine-peer", ".sock")
                              .getFullPathName();
        peer = std::make_unique<SocketSelvarinePeer>(path.toStdString(), peerChannel(), peerMember());
        setenv("SELVARINE_MIDI_SOCKETS", path.toRawUTF8(), 1);
        auto* manager = midi::MidiDeviceManager::getInstance();
        manager->setFamilyCode(midi::MidiDeviceManager::selvarineFamilyCode);
        manager->setAutoScan(false);
        manager->setMidiInPortName(path);
        manager->setMidiOutPortName(path);
        ASSERT_TRUE(manager->openPorts());
        midi::MidiCommunicationTask::setTimeoutScale(0.05);
    }

    void TearDown() override
    {
        midi::MidiCommunicationTask::setTimeoutScale(1.0);
        resetDeviceManager();
        peer.reset();
        unsetenv("SELVARINE_MIDI_SOCKETS");
    }

    virtual int peerChannel() const { return 0; }
    virtual int peerMember() const { return 0; }

    // Runs the process on a communication thread, as the dialog would.
    int run(midi::MidiCommunicationProcess& process)
    {
        thread = std::make_unique<midi::MidiCommunicationThread>(process);
        thread->startThread();
        EXPECT_TRUE(thread->waitForThreadToExit(60000));
        const auto result = thread->getResult();
        thread.reset();
        return result;
    }

    // The host's requests without the opening device inquiry.
    std::vector<SocketSelvarinePeer::Message> requestsAfterInquiry() const
    {
        auto messages = peer->received();
        if (!messages.empty())
            messages.erase(messages.begin());
        return messages;
    }

    static bool isRequest(const SocketSelvarinePeer::Message& m, uint8_t function, int number)
    {
        if (m.size() < 8 || m[1] != 0x42 || m[6] != function)
            return false;
        if (function == 0x0E || function == 0x10)
            return true;
        return function == 0x1C || function == 0x4C ? (m[7] | m[8] << 7) == number : m[7] == number;
    }

    std::unique_ptr<SocketSelvarinePeer> peer;
    std::unique_ptr<midi::MidiCommunicationThread> thread;
};

} // namespace test_support
