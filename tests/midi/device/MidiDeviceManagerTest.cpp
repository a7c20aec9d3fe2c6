/*
 * Exercises the device manager singleton against in-process synthesizers: a virtual synth switched
 * on as a backend, or socket peers listed through an environment variable. The fixture resets the
 * singletons before and after each test and counts scan-finished and ports-changed callbacks.
 * Because scans finish asynchronously, it pumps the message loop until one ends. Tests cover scans
 * blocking quit and port opening until they end, the member code narrowing which reply counts,
 * manual port names bypassing scans, and ports closed when their device disappears.
 */
#include "midi/device/MidiDeviceManager.h"
#include "TestSupport.h"
#include "midi/MidiTestListener.h"
#include "midi/SocketPeer.h"
#include "midi/virtual/VirtualSynthBackend.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace
{

using midi::MidiDeviceManager;

class MidiDeviceManagerTest : public ::testing::Test, public midi::MidiDeviceManagerListener
{
protected:
    // Resetting at both ends keeps a manager, its scan state and its listeners from leaking from
    // one test into the next.
    MidiDeviceManagerTest() { test_support::resetSingletons(); }

    ~MidiDeviceManagerTest() override
    {
        // getInstanceWithoutCreating avoids building a manager only to remove a listener from it
        // when the test never made one.
        if (auto* manager = MidiDeviceManager::getInstanceWithoutCreating())
            manager->removeListener(this);
        test_support::resetSingletons();
        // Passing null switches the virtual synth backend off, so later tests do not list it.
        midi::VirtualSynthBackend::switchOn(nullptr);
        ::unsetenv("SELVARINE_MIDI_SOCKETS");
    }

    MidiDeviceManager& managerWithVirtualSynth(const midi::VirtualSelvarineOptions& options = {})
    {
        synth = std::make_shared<midi::VirtualSelvarine>(options);
        // Switched on before manager() is first called, so the virtual device is among the ports
        // the manager lists.
        midi::VirtualSynthBackend::switchOn(synth);
        return manager();
    }

    MidiDeviceManager& manager()
    {
        auto* instance = MidiDeviceManager::getInstance();
        instance->addListener(this);
        // Set on every call because the family code is lost each time the singletons are reset.
        instance->setFamilyCode(MidiDeviceManager::selvarineFamilyCode);
        return *instance;
    }

    void onScanFinished() override { ++scansFinished; }
    void onPortsChanged() override { ++portsChanged; }

    bool waitForScan()
    {
        // Waits up to 10 seconds while pumping messages, so the scan's finish callback can run on
        // this thread.
        return test_support::pumpUntil([this] { return scansFinished > 0; }, 10000);
    }

    std::shared_ptr<midi::VirtualSelvarine> synth;
    int scansFinished = 0;
    int portsChanged = 0;
};

TEST_F(MidiDeviceManagerTest, ScanRefusesQuitUntilItEndsThenPortsOpen)
{
    auto& devices = managerWithVirtualSynth();
    // Creating the manager starts a scan by itself. Until it ends, ports refuse to open and
    // quitting is refused.
    EXPECT_FALSE(devices.openPorts());
    EXPECT_FALSE(MidiDeviceManager::isQuitAllowed());
    ASSERT_TRUE(waitForScan());
    EXPECT_TRUE(MidiDeviceManager::isQuitAllowed());
    EXPECT_TRUE(devices.isScanDone());
    EXPECT_TRUE(devices.isDeviceFound());
    // The virtual synth's port is listed last, after the system's ports, and the scan picks it for
    // both directions.
    const int virtualIndex = devices.getMidiPort().getMidiInDeviceCount() - 1;
    EXPECT_EQ(devices.findMidiInIndex(), virtualIndex);
    EXPECT_EQ(devices.findMidiOutIndex(), virtualIndex);

    ASSERT_TRUE(devices.openPorts());
    auto& port = devices.getMidiPort();
    EXPECT_EQ(port.getMidiInDeviceIndex(), virtualIndex);
    MidiTestListener listener;
    port.addListener(&listener);
    // The standard MIDI universal device inquiry; the virtual synth answers it, which the listener
    // records as lines.
    const uint8_t inquiry[] = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
    ASSERT_TRUE(port.out(6, inquiry));
    EXPECT_TRUE(listener.waitForLines(3));

    // Closing drops every listener; reopening does not bring them back.
    devices.closePorts();
    ASSERT_TRUE(devices.openPorts());
    const auto before = listener.lines().size();
    ASSERT_TRUE(port.out(6, inquiry));
    // The 100 ms pause gives any stray delivery time to arrive before the count is compared.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(listener.lines().size(), before);
}

TEST_F(MidiDeviceManagerTest, MemberCodeOfAnInquiryNarrowsTheRescan)
{
    midi::VirtualSelvarineOptions options;
    // The synth answers as member 8, so the first scan, expecting member 0, finds nothing and the
    // ports stay closed.
    options.memberCode = 8;
    auto& devices = managerWithVirtualSynth(options);
    devices.setMemberCode(0);
    devices.startScan();
    ASSERT_TRUE(waitForScan());
    EXPECT_FALSE(devices.isDeviceFound());
    EXPECT_FALSE(devices.openPorts());

    devices.setMemberCode(8);
    devices.startScan();
    // The second scan's callback raises the count to 2; waiting for more than one keeps the first
    // scan's callback from ending the wait.
    ASSERT_TRUE(test_support::pumpUntil([this] { return scansFinished > 1; }, 10000));
    EXPECT_TRUE(devices.isDeviceFound());
    EXPECT_TRUE(devices.openPorts());
}

TEST_F(MidiDeviceManagerTest, ManualPortNamesOpenTheNamedDevices)
{
    auto& devices = managerWithVirtualSynth();
    // With automatic scanning off, the device counts as found without a scan and ports open by
    // name; scansFinished staying 0 shows that no scan ran.
    devices.setAutoScan(false);
    EXPECT_TRUE(devices.isDeviceFound());
    devices.setMidiInPortName("selvarine Virtual");
    devices.setMidiOutPortName("No Such Port");
    // One unknown name makes openPorts fail as a whole, and the input whose name did match is not
    // left open.
    EXPECT_FALSE(devices.openPorts());
    EXPECT_FALSE(devices.getMidiPort().isMidiInOpened());
    EXPECT_EQ(devices.findMidiOutIndex(), -1);

    devices.setMidiOutPortName("selvarine Virtual");
    EXPECT_TRUE(devices.openPorts());
    EXPECT_TRUE(devices.isOpened());
    EXPECT_EQ(devices.findMidiInIndex(), devices.getMidiPort().getMidiInDeviceIndex());
    EXPECT_EQ(scansFinished, 0);
}

TEST_F(MidiDeviceManagerTest, SocketPeerAnsweringTheSearchIsFound)
{
    SocketPeer silent;
    SocketPeer answering(
        [](SocketPeer& peer, const std::vector<uint8_t>& bytes)
        {
            // Answers only 6-byte requests whose second and third bytes match, and echoes the
            // request's fifth byte in its reply.
            if (bytes.size() == 6 && bytes[1] == 0x42 && bytes[2] == 0x50)
                peer.send({0xF0, 0x42, 0x50, 0x01, 0x00, bytes[4], 0x2C, 0x01, 0x00, 0x00, 1, 0, 2, 0, 0xF7});
        });
    // The paths are colon-separated, and each becomes a port in the given order, so the answering
    // socket is listed last.
    const auto sockets = silent.getPath() + ":" + answering.getPath();
    ::setenv("SELVARINE_MIDI_SOCKETS", sockets.toRawUTF8(), 1);
    auto& devices = manager();
    const int answeringIndex = devices.getMidiPort().getMidiInDeviceCount() - 1;
    ASSERT_EQ(devices.getMidiPort().getMidiInDeviceName(answeringIndex), answering.getPath());

    devices.startScan();
    ASSERT_TRUE(waitForScan());
    EXPECT_EQ(devices.findMidiInIndex(), answeringIndex);
    EXPECT_EQ(devices.findMidiOutIndex(), answeringIndex);
    ASSERT_TRUE(devices.openPorts());
    // The scan's connection was closed; the ports use one new connection for both directions.
    EXPECT_TRUE(test_support::pumpUntil([&] { return answering.connectionCount() == 2; }));
}

// An unplugged synthesizer's ports are let go, so the program says it is not connected and looks
// for it again; ports whose device is there stay open.
TEST_F(MidiDeviceManagerTest, PortsWhoseDeviceWentAwayAreClosed)
{
    SocketPeer synthesizer;
    ::setenv("SELVARINE_MIDI_SOCKETS", synthesizer.getPath().toRawUTF8(), 1);
    auto& devices = manager();
    // Scanning is off, so the port names are the only way the lone socket peer gets opened.
    devices.setAutoScan(false);
    devices.setMidiInPortName(synthesizer.getPath());
    devices.setMidiOutPortName(synthesizer.getPath());
    ASSERT_TRUE(devices.openPorts());
    ASSERT_TRUE(test_support::pumpUntil([&] { return synthesizer.connectionCount() == 1; }));
    // While the device is still there, closeLostPorts returns false and leaves the ports open.
    EXPECT_FALSE(devices.closeLostPorts());
    EXPECT_TRUE(devices.isOpened());

    synthesizer.closeConnection();
    // The dropped connection is noticed asynchronously, so the call is repeated until it reports
    // closing. portsChanged of 1 shows a single notification.
    EXPECT_TRUE(test_support::pumpUntil([&] { return devices.closeLostPorts(); }));
    EXPECT_FALSE(devices.isOpened());
    EXPECT_FALSE(devices.getMidiPort().isMidiInOpened());
    EXPECT_EQ(portsChanged, 1);
    // It is back: the names open it again.
    EXPECT_TRUE(devices.openPorts());
}

} // namespace
