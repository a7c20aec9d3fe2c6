#include "application/SynthesizerConnectionWatcher.h"
#include "TestSupport.h"
#include "midi/SocketPeer.h"
#include "midi/device/MidiDeviceManager.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace
{

class SynthesizerConnectionWatcherTest : public ::testing::Test
{
protected:
    SynthesizerConnectionWatcherTest() { test_support::resetSingletons(); }
    ~SynthesizerConnectionWatcherTest() override
    {
        test_support::resetSingletons();
        ::unsetenv("SELVARINE_MIDI_SOCKETS");
    }

    void plugIn() { ::setenv("SELVARINE_MIDI_SOCKETS", synthesizer.getPath().toRawUTF8(), 1); }
    void unplug()
    {
        ::unsetenv("SELVARINE_MIDI_SOCKETS");
        synthesizer.closeConnection();
    }

    SocketPeer synthesizer;
};

// An unplugged synthesizer is let go, so the program says it is not connected; when it comes
// back it is opened again by itself and the callback (the automatic receive) runs once.
TEST_F(SynthesizerConnectionWatcherTest, LetsALostSynthesizerGoAndTakesItBackWhenItReturns)
{
    plugIn();
    auto* devices = midi::MidiDeviceManager::getInstance();
    devices->setAutoScan(false);
    devices->setMidiInPortName(synthesizer.getPath());
    devices->setMidiOutPortName(synthesizer.getPath());
    ASSERT_TRUE(devices->openPorts());
    ASSERT_TRUE(test_support::pumpUntil([&] { return synthesizer.connectionCount() == 1; }));
    int reconnections = 0;
    application::SynthesizerConnectionWatcher watcher([&] { ++reconnections; });
    watcher.start();

    unplug();
    EXPECT_TRUE(test_support::pumpUntil([&] { return !devices->isOpened(); }));
    EXPECT_EQ(reconnections, 0);

    plugIn();
    EXPECT_TRUE(test_support::pumpUntil([&] { return devices->isOpened(); }));
    EXPECT_EQ(reconnections, 1);
    EXPECT_TRUE(test_support::pumpUntil([&] { return synthesizer.connectionCount() == 2; }));
}

} // namespace
