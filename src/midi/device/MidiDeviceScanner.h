#pragma once

#include "base/ListenerHolder.h"
#include "midi/port/CQJEMidi.h"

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
    virtual void OnScannerFinished() = 0;
};

// Finds the synthesizer's ports: sends the search-device request to every MIDI
// output and listens on every MIDI input for the first matching reply. The indices
// it finds are the MIDI service's device numbers.
class MidiDeviceScanner : public ListenerHolder<MidiDeviceScannerListener>,
                          private juce::Thread,
                          private juce::AsyncUpdater,
                          private CQJEMidiListener
{
public:
    static constexpr int defaultReplyWaitMilliseconds = 1500;

    explicit MidiDeviceScanner(MidiService& service);
    ~MidiDeviceScanner() override;

    using ListenerHolder<MidiDeviceScannerListener>::addListener;
    using ListenerHolder<MidiDeviceScannerListener>::removeListener;

    void SetReplyWait(int milliseconds) { replyWait = milliseconds; }
    void SetExpectedFamilyCode(int familyCode) { expectedFamily = familyCode; }
    // -1 accepts any member.
    void SetExpectedMemberCode(int memberCode) { expectedMember = memberCode; }

    // Opens every input and output (message thread); false when either list is empty.
    bool OpenDevices();
    // Sends the requests and waits on the scanner thread, or finishes at once
    // when no devices are open. Listeners hear of the end on the message thread.
    void StartScanning();
    // From the start of a scan until its listeners have been told.
    bool IsScanning() const { return scanning; }

    bool IsFound() const { return found; }
    int GetFoundMidiInIndex() const { return foundInIndex; }
    int GetFoundMidiOutIndex() const { return foundOutIndex; }

    // The search-device request whose echo byte names the output it went to.
    static std::vector<uint8_t> MakeSearchDeviceRequest(int outputIndex);

private:
    struct ScanPort
    {
        std::unique_ptr<CQJEMidi> port;
        int index = -1;
    };

    void run() override;
    void handleAsyncUpdate() override;
    void OnSysExMessage(CQJEMidi& source, const CQJEMidiMessage& message) override;
    void CloseDevices();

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
