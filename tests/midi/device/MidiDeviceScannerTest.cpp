/*
 * Drives the device scanner over a service made of a fake backend plus virtual synthesizers, all
 * in-process, and times whole scans. makeService must run first. It builds the backends, wraps
 * them in a service, points a new scanner at it and sets the expected family code. scan() then
 * opens the devices, starts scanning and pumps messages until the finish callback arrives. Tests
 * check which reply wins, that replies of other families or members are ignored, how input and
 * output are chosen, and that an empty service finishes at once.
 */
#include "midi/device/MidiDeviceScanner.h"
#include "TestSupport.h"
#include "midi/FakeMidiBackend.h"
#include "midi/port/MidiService.h"
#include "midi/virtual/VirtualSynthBackend.h"

#include <gtest/gtest.h>

namespace
{

using midi::VirtualSelvarine;
using midi::VirtualSelvarineOptions;

class MidiDeviceScannerTest : public ::testing::Test, public midi::MidiDeviceScannerListener
{
protected:
    // Devices 0 and 1 of the fake backend, then one device per synthesizer.
    void makeService(std::vector<std::shared_ptr<VirtualSelvarine>> synths, int fakeDevices = 2)
    {
        std::vector<std::unique_ptr<midi::MidiDeviceBackend>> backends;
        auto fakeBackend = std::make_unique<FakeMidiBackend>(fakeDevices);
        // A raw pointer is kept so tests can script and inspect the fake after ownership moves
        // into the service; it stays valid while service lives.
        fake = fakeBackend.get();
        backends.push_back(std::move(fakeBackend));
        for (auto& synth : synths)
            backends.push_back(std::make_unique<midi::VirtualSynthBackend>(synth));
        // Device indices follow backend order: the fake backend's devices come first, then one
        // device per synth after them.
        service = std::make_unique<midi::MidiService>(std::move(backends));
        scanner = std::make_unique<midi::MidiDeviceScanner>(*service);
        scanner->addListener(this);
        scanner->setExpectedFamilyCode(0x012C);
    }

    static std::shared_ptr<VirtualSelvarine> synthWith(int memberCode, int latency, int familyCode = 0x012C)
    {
        VirtualSelvarineOptions options;
        options.memberCode = memberCode;
        options.replyLatencyMilliseconds = latency;
        options.familyCode = familyCode;
        // A latency delays the synth's reply, which lets tests order replies in time.
        return std::make_shared<VirtualSelvarine>(options);
    }

    // Runs one scan to its end; returns its length in milliseconds.
    double scan()
    {
        const auto start = juce::Time::getMillisecondCounterHiRes();
        scanner->openDevices();
        scanner->startScanning();
        // A failed wait is recorded as a test failure, but the elapsed time is still returned to
        // the caller.
        EXPECT_TRUE(test_support::pumpUntil([this] { return finished > 0; }, 10000));
        return juce::Time::getMillisecondCounterHiRes() - start;
    }

    void onScannerFinished() override { ++finished; }

    FakeMidiBackend* fake = nullptr;
    std::unique_ptr<midi::MidiService> service;
    std::unique_ptr<midi::MidiDeviceScanner> scanner;
    int finished = 0;
};

TEST_F(MidiDeviceScannerTest, FirstMatchingReplyWins)
{
    // Index 2 replies at once and index 3 after 300 ms. The first reply is taken and the scan ends
    // under 1500 ms, whereas a scan with no accepted reply waits at least that long (next test).
    makeService({synthWith(0, 0), synthWith(0, 300)});
    const auto elapsed = scan();
    EXPECT_TRUE(scanner->isFound());
    EXPECT_EQ(scanner->getFoundMidiInIndex(), 2);
    EXPECT_EQ(scanner->getFoundMidiOutIndex(), 2);
    EXPECT_LT(elapsed, 1500);
    EXPECT_FALSE(scanner->isScanning());
}

TEST_F(MidiDeviceScannerTest, ReplyOfAnotherFamilyIsIgnoredUntilTheWaitEnds)
{
    makeService({synthWith(0, 0, 0x0123)});
    const auto elapsed = scan();
    EXPECT_FALSE(scanner->isFound());
    EXPECT_EQ(scanner->getFoundMidiInIndex(), -1);
    // With no accepted reply, the scan runs its whole wait of at least 1500 ms.
    EXPECT_GE(elapsed, 1500);
}

TEST_F(MidiDeviceScannerTest, InputOfTheReplyAndItsEchoByteNameThePorts)
{
    // Four fake devices and no synths; the onSend hook makes output 1 answer on input 3, so the
    // found input and output differ.
    makeService({}, 4);
    fake->onSend = [this](int device, const std::vector<uint8_t>& request)
    {
        // Only a 6-byte request with the matching third byte is answered, and the reply carries
        // the request's fifth byte at the same position.
        if (device == 1 && request.size() == 6 && request[2] == 0x50)
            fake->push(3,
                       {0xF0, 0x42, 0x50, 0x01, 0x00, request[4], 0x2C, 0x01, 0x00, 0x00, 0, 0, 0, 0, 0xF7});
    };
    scan();
    EXPECT_EQ(scanner->getFoundMidiInIndex(), 3);
    EXPECT_EQ(scanner->getFoundMidiOutIndex(), 1);
    // Device 2 got one request whose fifth byte is 0x02, its own index; echoed back in a reply,
    // that byte names the output the request went through.
    EXPECT_EQ(fake->sent(2), (std::vector<std::vector<uint8_t>>{{0xF0, 0x42, 0x50, 0x00, 0x02, 0xF7}}));
}

TEST_F(MidiDeviceScannerTest, ExpectedMemberCodeFiltersReplies)
{
    // Member 0 at index 2 answers first but is filtered out; member 8 at index 3 answers after 200
    // ms and is the one found.
    makeService({synthWith(0, 0), synthWith(8, 200)});
    scanner->setExpectedMemberCode(8);
    scan();
    EXPECT_EQ(scanner->getFoundMidiInIndex(), 3);
    EXPECT_EQ(scanner->getFoundMidiOutIndex(), 3);
}

TEST_F(MidiDeviceScannerTest, NoDevicesFinishesAtOnce)
{
    makeService({}, 0);
    // With no devices, openDevices returns false, yet startScanning still ends with a finish
    // callback well within a second.
    EXPECT_FALSE(scanner->openDevices());
    scanner->startScanning();
    EXPECT_TRUE(test_support::pumpUntil([this] { return finished > 0; }, 1000));
    EXPECT_FALSE(scanner->isFound());
}

} // namespace
