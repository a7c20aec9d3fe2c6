#pragma once

#include "base/ListenerHolder.h"
#include "base/Singleton.h"
#include "midi/device/MidiDeviceScanner.h"
#include "midi/port/CQJEMidi.h"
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
    virtual void OnPortsChanged() {}
    virtual void OnScanFinished() {}
    virtual ~MidiDeviceManagerListener() = default;
};

// Decides which MIDI ports lead to the synthesizer, by a scan or by the names in
// the preferences, and opens them in the one port layer of the program. Also holds
// the synthesizer's identity values. Message thread, except the identity values
// and the port layer, which the communication threads use.
class MidiDeviceManager : public Singleton<MidiDeviceManager>,
                          public juce::DeletedAtShutdown,
                          public ListenerHolder<MidiDeviceManagerListener>,
                          public MidiDeviceScannerListener
{
public:
    static constexpr int selvarineFamilyCode = 0x012C;

    MidiDeviceManager();
    ~MidiDeviceManager() override;

    void SetAutoScan(bool autoScan);
    bool IsAutoScan() const { return autoScan; }
    void SetMidiInPortName(const juce::String& name) { midiInPortName = name; }
    void SetMidiOutPortName(const juce::String& name) { midiOutPortName = name; }
    juce::String GetMidiInPortName() const { return midiInPortName; }
    juce::String GetMidiOutPortName() const { return midiOutPortName; }

    void StartScan();
    bool IsScanDone() const { return scanDone; }
    // Also re-opens ports whose device has gone away since they were opened.
    bool OpenPorts();
    void ClosePorts();
    bool IsOpened() const { return opened; }
    bool IsDeviceFound() const;
    int FindMidiInIndex();
    int FindMidiOutIndex();

    CQJEMidi& GetCQJEMidi() { return *port; }
    MidiService& GetMidiService() { return *service; }
    MidiDeviceScanner& GetScanner() { return scanner; }
    int GetFamilyCode() const { return familyCode; }
    void SetFamilyCode(int code) { familyCode = code; }
    int GetMemberCode() const { return memberCode; }
    void SetMemberCode(int code) { memberCode = code; }
    // The global channel the last successful inquiry learnt; -1 before.
    int GetChannel() const { return channel; }
    void SetChannel(int newChannel) { channel = newChannel; }
    juce::CriticalSection& GetCommunicationLock() { return communicationLock; }

    // False while a port scan runs: the program must not quit then.
    static bool IsQuitAllowed() { return quitAllowed; }

    void OnScannerFinished() override;

private:
    // Product names of the port layer's devices; a device that cannot be named counts as "".
    juce::StringArray GetDeviceNames(bool input) const;
    static int FindDeviceIndex(const juce::StringArray& names, const juce::String& name);

    std::unique_ptr<MidiService> service;
    MidiDeviceScanner scanner;
    std::unique_ptr<CQJEMidi> port;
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
