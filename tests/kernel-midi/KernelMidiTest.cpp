// The MIDI processes on a real ALSA device, run by the kernel MIDI stage's guest
// (tests/kernel-midi/guest-tests.sh) against the stand-in synthesizer, just started, on
// the port named in SELVARINE_KERNEL_MIDI_PORT. Skipped elsewhere.

#include "data/OctaveTuningData.h"
#include "data/ProgramData.h"
#include "data/ScaleTuningData.h"
#include "midi/SocketSelvarinePeer.h"
#include "midi/device/MidiDeviceManager.h"
#include "midi/process/MidiCommunicationThread.h"
#include "midi/process/ReceiveOctaveTuningProcess.h"
#include "midi/process/ReceiveScaleTuningProcess.h"
#include "midi/process/TransmitCurrentProgramProcess.h"
#include "midi/process/TransmitOctaveTuningProcess.h"
#include "midi/protocol/CurrentProgramReceiver.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

namespace
{

class KernelMidiTest : public ::testing::Test
{
protected:
    // Skips unless the port variable is set. It then opens that one port for both input and output
    // with scanning off; a test cannot run without open ports.
    void SetUp() override
    {
        const auto* port = std::getenv("SELVARINE_KERNEL_MIDI_PORT");
        if (port == nullptr)
            GTEST_SKIP() << "runs in the kernel MIDI stage only";
        auto* manager = midi::MidiDeviceManager::getInstance();
        manager->setFamilyCode(midi::MidiDeviceManager::selvarineFamilyCode);
        manager->setAutoScan(false);
        manager->setMidiInPortName(port);
        manager->setMidiOutPortName(port);
        ASSERT_TRUE(manager->openPorts()) << port;
    }

    // Runs a process to its end on a communication thread, waiting up to 30 seconds. Every test
    // here expects a result of 0.
    static int run(midi::MidiCommunicationProcess& process)
    {
        midi::MidiCommunicationThread thread(process);
        thread.startThread();
        EXPECT_TRUE(thread.waitForThreadToExit(30000));
        return thread.getResult();
    }

    // The stand-in's memory as it starts (seed 0).
    static test_support::SocketSelvarinePeer& expected()
    {
        struct StartingMemory : test_support::SocketSelvarinePeer
        {
            StartingMemory() : SocketSelvarinePeer("") { seedMemory(0); }
        };
        // Built once on the first call and shared by both tests.
        static StartingMemory memory;
        return memory;
    }
};

TEST_F(KernelMidiTest, SelectedTuningsGoBothWaysExactly)
{
    const auto& memory = expected();
    data::ScaleTuningData scale;
    midi::ReceiveScaleTuningProcess receiveScale(4, scale);
    ASSERT_EQ(run(receiveScale), 0);
    EXPECT_EQ(0, std::memcmp(scale.getBytes(), memory.scales[4].data(), 384));

    data::OctaveTuningData octave;
    midi::ReceiveOctaveTuningProcess receiveOctave(1, octave);
    ASSERT_EQ(run(receiveOctave), 0);
    EXPECT_EQ(0, std::memcmp(octave.getBytes(), memory.octaves[1].data(), 36));

    octave.setCentL(3, 77);
    // The edited octave goes to slot 2, and reading slot 2 back must give the same 36 bytes.
    midi::TransmitOctaveTuningProcess writeOctave(2, octave);
    ASSERT_EQ(run(writeOctave), 0);
    data::OctaveTuningData back;
    midi::ReceiveOctaveTuningProcess receiveBack(2, back);
    ASSERT_EQ(run(receiveBack), 0);
    EXPECT_EQ(0, std::memcmp(back.getBytes(), octave.getBytes(), 36));
}

// What the program sends whenever the current program changes, read back from the stand-in.
TEST_F(KernelMidiTest, TheCurrentProgramArrivesExactly)
{
    data::ProgramData program;
    // Program 17 of the starting memory serves as a known 448-byte program.
    program.setBytes(expected().programs[17].data(), 448);
    midi::TransmitCurrentProgramProcess send(program);
    ASSERT_EQ(run(send), 0);
    // Reads the current program back from the device; its bytes must equal what was sent.
    midi::CurrentProgramReceiver receiver(0);
    ASSERT_EQ(receiver.receive(), 0);
    EXPECT_EQ(0, std::memcmp(receiver.getProgram().getBytes(), program.getBytes(), 448));
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // JUCE stays initialised for all tests. The device manager is deleted while JUCE is still up,
    // and only if one was created.
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    const auto result = RUN_ALL_TESTS();
    delete midi::MidiDeviceManager::getInstanceWithoutCreating();
    return result;
}
