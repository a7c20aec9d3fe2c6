#pragma once

#include "base/ListenerHolder.h"
#include "midi/port/MidiPort.h"

#include <atomic>
#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>
#include <memory>
#include <mutex>
#include <vector>

namespace midi
{

class MidiService;

class MidiDeviceScannerListener
{
public:
    virtual ~MidiDeviceScannerListener() = default;
    virtual void onScannerFinished() = 0;
};

// Finds the synthesizer's ports: sends the search-device request to every MIDI
// output and listens on every MIDI input for the first matching reply. The indices
// it finds are the MIDI service's device numbers.
class MidiDeviceScanner : public base::ListenerHolder<MidiDeviceScannerListener>,
                          private juce::Thread,
                          private juce::AsyncUpdater,
                          private MidiPortListener
{
public:
    static constexpr int defaultReplyWaitMilliseconds = 1500;
    // The search message: 0xF0, the maker, searchDevice, then searchRequest or searchReply.
    static constexpr uint8_t makerId = 0x42;
    static constexpr uint8_t searchDevice = 0x50;
    static constexpr uint8_t searchRequest = 0x00;
    static constexpr uint8_t searchReply = 0x01;

    explicit MidiDeviceScanner(MidiService& service);
    ~MidiDeviceScanner() override;

    using base::ListenerHolder<MidiDeviceScannerListener>::addListener;
    using base::ListenerHolder<MidiDeviceScannerListener>::removeListener;

    void setReplyWait(int milliseconds) { replyWait = milliseconds; }
    void setExpectedFamilyCode(int familyCode) { expectedFamily = familyCode; }
    // -1 accepts any member.
    void setExpectedMemberCode(int memberCode) { expectedMember = memberCode; }

    // Opens every input and output (message thread); false when either list is empty.
    bool openDevices();
    // Sends the requests and waits on the scanner thread, or finishes at once
    // when no devices are open. Listeners hear of the end on the message thread.
    void startScanning();
    // From the start of a scan until its listeners have been told.
    bool isScanning() const { return scanning; }

    bool isFound() const { return found; }
    int getFoundMidiInIndex() const { return foundInIndex; }
    int getFoundMidiOutIndex() const { return foundOutIndex; }

    // The search-device request whose echo byte names the output it went to.
    static std::vector<uint8_t> makeSearchDeviceRequest(int outputIndex);

private:
    struct ScanPort
    {
        std::unique_ptr<MidiPort> port;
        int index = -1;
    };

    void run() override;
    void handleAsyncUpdate() override;
    void onSysExMessage(MidiPort& source, const MidiPortMessage& message) override;
    void closeDevices();

    MidiService& service;
    std::vector<ScanPort> inputs;
    std::vector<ScanPort> outputs;
    std::atomic<int> expectedFamily{-1};
    std::atomic<int> expectedMember{-1};
    std::atomic<bool> found{false};
    // Set on the message thread while a scan may be under way, read on the scanner thread.
    std::atomic<int> replyWait{defaultReplyWaitMilliseconds};
    std::atomic<int> foundInIndex{-1};
    std::atomic<int> foundOutIndex{-1};
    std::atomic<bool> scanning{false};
    std::mutex foundLock;
    juce::WaitableEvent replyArrived;
};

} // namespace midi
