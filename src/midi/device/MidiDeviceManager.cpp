#include "midi/device/MidiDeviceManager.h"

namespace midi
{

MidiDeviceManager::MidiDeviceManager()
    : service(std::make_unique<MidiService>(MidiService::createSystemBackends())), scanner(*service),
      port(std::make_unique<CQJEMidi>(*service))
{
    port->Create("MidiDevice");
    scanner.addListener(this);
}

MidiDeviceManager::~MidiDeviceManager()
{
    scanner.removeListener(this);
    ClosePorts();
    port->Destroy();
    port.reset();
    // A scan cut short by shut-down no longer holds the quit back.
    quitAllowed = true;
}

void MidiDeviceManager::SetAutoScan(bool shouldScan)
{
    autoScan = shouldScan;
}

void MidiDeviceManager::StartScan()
{
    scanDone = false;
    quitAllowed = false;
    scanner.SetReplyWait(MidiDeviceScanner::defaultReplyWaitMilliseconds);
    scanner.SetExpectedFamilyCode(familyCode);
    scanner.SetExpectedMemberCode(memberCode);
    // A scan already under way reports for this request too.
    if (scanner.IsScanning())
        return;
    scanner.OpenDevices();
    scanner.StartScanning();
}

void MidiDeviceManager::OnScannerFinished()
{
    scanDone = true;
    quitAllowed = true;
    callListeners([](MidiDeviceManagerListener& listener) { listener.OnScanFinished(); });
}

bool MidiDeviceManager::OpenPorts()
{
    if (opened)
    {
        if (port->ArePortsAlive())
            return true;
        // The device went away (a replug, a closed socket): its ports are dead for good, so they are
        // opened afresh; the port layer's listeners stay for the new ones.
        port->MidiInClose();
        port->MidiOutClose();
        opened = false;
    }
    int inIndex = -1;
    int outIndex = -1;
    if (autoScan)
    {
        if (!scanDone)
        {
            StartScan();
            return false;
        }
        inIndex = scanner.GetFoundMidiInIndex();
        outIndex = scanner.GetFoundMidiOutIndex();
        if (inIndex == -1 || outIndex == -1)
            return false;
        if (!port->MidiInOpen(inIndex))
            return false;
    }
    else
    {
        inIndex = FindDeviceIndex(GetDeviceNames(true), midiInPortName);
        if (inIndex == -1 || !port->MidiInOpen(inIndex))
            return false;
        outIndex = FindDeviceIndex(GetDeviceNames(false), midiOutPortName);
        if (outIndex == -1)
        {
            port->MidiInClose();
            return false;
        }
    }
    if (!port->MidiOutOpen(outIndex))
    {
        port->MidiInClose();
        return false;
    }
    opened = true;
    return true;
}

void MidiDeviceManager::ClosePorts()
{
    if (!opened)
        return;
    {
        // The lock is let go before closing: closing waits for the event handling, which delivers under it.
        std::lock_guard<std::recursive_mutex> guard(port->GetListenerLock());
        port->RemoveAllListeners();
    }
    port->MidiInClose();
    port->MidiOutClose();
    opened = false;
}

bool MidiDeviceManager::IsDeviceFound() const
{
    if (!autoScan)
        return true;
    return scanner.IsFound();
}

int MidiDeviceManager::FindDeviceIndex(const juce::StringArray& names, const juce::String& name)
{
    for (int index = 0; index < names.size(); ++index)
        if (names[index] == name)
            return index;
    return -1;
}

juce::StringArray MidiDeviceManager::GetDeviceNames(bool input) const
{
    juce::StringArray names;
    const int count = input ? port->GetMidiInDeviceCount() : port->GetMidiOutDeviceCount();
    for (int index = 0; index < count; ++index)
        names.add(input ? port->GetMidiInDeviceName(index) : port->GetMidiOutDeviceName(index));
    return names;
}

int MidiDeviceManager::FindMidiInIndex()
{
    if (autoScan)
        return scanDone ? scanner.GetFoundMidiInIndex() : -1;
    return FindDeviceIndex(GetDeviceNames(true), midiInPortName);
}

int MidiDeviceManager::FindMidiOutIndex()
{
    if (autoScan)
        return scanDone ? scanner.GetFoundMidiOutIndex() : -1;
    return FindDeviceIndex(GetDeviceNames(false), midiOutPortName);
}

} // namespace midi
