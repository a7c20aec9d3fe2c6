#pragma once

#include "base/ListenerHolder.h"
#include "base/Singleton.h"
#include "midi/device/MidiDeviceScanner.h"
#include "midi/port/MidiPort.h"
#include "midi/port/MidiService.h"

#include <atomic>
#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>
#include <memory>

namespace midi
{

class MidiDeviceManagerListener
{
public:
    virtual void onPortsChanged() {}
    virtual void onScanFinished() {}
    virtual ~MidiDeviceManagerListener() = default;
};

// Decides which MIDI ports lead to the synthesizer, by a scan or by the names in
// the preferences, and opens them in the one port layer of the program. Also holds
// the synthesizer's identity values. Message thread, except the identity values
// and the port layer, which the communication threads use.
class MidiDeviceManager : public base::Singleton<MidiDeviceManager>,
                          public juce::DeletedAtShutdown,
                          public base::ListenerHolder<MidiDeviceManagerListener>,
                          public MidiDeviceScannerListener
{
public:
    static constexpr int selvarineFamilyCode = 0x012C;

    MidiDeviceManager();
    ~MidiDeviceManager() override;

    void setAutoScan(bool autoScan);
    bool isAutoScan() const { return autoScan; }
    void setMidiInPortName(const juce::String& name) { midiInPortName = name; }
    void setMidiOutPortName(const juce::String& name) { midiOutPortName = name; }
    juce::String getMidiInPortName() const { return midiInPortName; }
    juce::String getMidiOutPortName() const { return midiOutPortName; }

    void startScan();
    bool isScanDone() const { return scanDone; }
    // Also re-opens ports whose device has gone away since they were opened.
    bool openPorts();
    void closePorts();
    // Closes the ports when their device has gone away (keeping the port layer's
    // listeners for the next ones); true when it did. A scan starts afresh then.
    bool closeLostPorts();
    bool isOpened() const { return opened; }
    bool isDeviceFound() const;
    // Why the last openPorts failed, in the user's words: a port another program holds
    // (named), no synthesizer found, or a port that would not open.
    juce::String describeOpenFailure() const;
    int findMidiInIndex();
    int findMidiOutIndex();

    MidiPort& getMidiPort() { return *port; }
    MidiService& getMidiService() { return *service; }
    MidiDeviceScanner& getScanner() { return scanner; }
    int getFamilyCode() const { return familyCode; }
    void setFamilyCode(int code) { familyCode = code; }
    int getMemberCode() const { return memberCode; }
    void setMemberCode(int code) { memberCode = code; }
    // The global channel the last successful inquiry learnt; -1 before.
    int getChannel() const { return channel; }
    void setChannel(int newChannel) { channel = newChannel; }
    juce::CriticalSection& getCommunicationLock() { return communicationLock; }

    // False while a port scan runs: the program must not quit then.
    static bool isQuitAllowed() { return quitAllowed; }

    void onScannerFinished() override;

private:
    // Product names of the port layer's devices; a device that cannot be named counts as "".
    juce::StringArray getDeviceNames(bool input) const;
    static int findDeviceIndex(const juce::StringArray& names, const juce::String& name);

    std::unique_ptr<MidiService> service;
    MidiDeviceScanner scanner;
    std::unique_ptr<MidiPort> port;
    std::atomic<int> familyCode{-1};
    std::atomic<int> memberCode{-1};
    std::atomic<int> channel{-1};
    bool opened = false;
    bool autoScan = true;
    bool scanDone = false;
    juce::String midiInPortName;
    juce::String midiOutPortName;
    juce::CriticalSection communicationLock;

    static inline std::atomic<bool> quitAllowed{true};
};

} // namespace midi
