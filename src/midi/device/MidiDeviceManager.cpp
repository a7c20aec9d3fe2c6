/*
 * Chooses the synthesizer's ports and opens them in the single MidiPort. With autoScan it uses the
 * scanner's result, otherwise the stored port names. Until onScannerFinished sets scanDone,
 * openPorts only starts a scan and returns false; a later call uses the found indices. openPorts
 * and closeLostPorts both handle a device that has disappeared, and describeOpenFailure explains a
 * false from openPorts.
 */
#include "midi/device/MidiDeviceManager.h"

#include "base/StringTable.h"

namespace midi
{

// service is declared before scanner and port, so both are built from an already constructed
// *service.
MidiDeviceManager::MidiDeviceManager()
    : service(std::make_unique<MidiService>(MidiService::createSystemBackends())), scanner(*service),
      port(std::make_unique<MidiPort>(*service))
{
    port->create("MidiDevice");
    scanner.addListener(this);
}

MidiDeviceManager::~MidiDeviceManager()
{
    // Removed first so no scan result calls back while the ports are being closed and destroyed.
    scanner.removeListener(this);
    closePorts();
    port->destroy();
    port.reset();
    // A scan cut short by shut-down no longer holds the quit back.
    quitAllowed = true;
}

void MidiDeviceManager::setAutoScan(bool shouldScan)
{
    autoScan = shouldScan;
}

void MidiDeviceManager::startScan()
{
    // quitAllowed stays false until onScannerFinished. The expected codes are passed in even when
    // a scan is already running.
    scanDone = false;
    quitAllowed = false;
    scanner.setReplyWait(MidiDeviceScanner::defaultReplyWaitMilliseconds);
    scanner.setExpectedFamilyCode(familyCode);
    scanner.setExpectedMemberCode(memberCode);
    // A scan already under way reports for this request too.
    if (scanner.isScanning())
        return;
    scanner.openDevices();
    scanner.startScanning();
}

void MidiDeviceManager::onScannerFinished()
{
    scanDone = true;
    quitAllowed = true;
    callListeners([](MidiDeviceManagerListener& listener) { listener.onScanFinished(); });
}

bool MidiDeviceManager::openPorts()
{
    if (opened)
    {
        if (port->arePortsAlive())
            return true;
        // The device went away (a replug, a closed socket): its ports are dead for good, so they are
        // opened afresh; the port layer's listeners stay for the new ones.
        port->midiInClose();
        port->midiOutClose();
        opened = false;
    }
    int inIndex = -1;
    int outIndex = -1;
    if (autoScan)
    {
        // The first call only starts the scan and returns false; scanDone turns true in
        // onScannerFinished, and a later call opens the found ports.
        if (!scanDone)
        {
            startScan();
            return false;
        }
        inIndex = scanner.getFoundMidiInIndex();
        outIndex = scanner.getFoundMidiOutIndex();
        // -1 on either side means the scan found no such port, so nothing is opened.
        if (inIndex == -1 || outIndex == -1)
            return false;
        if (!port->midiInOpen(inIndex))
            return false;
    }
    else
    {
        inIndex = findDeviceIndex(getDeviceNames(true), midiInPortName);
        if (inIndex == -1 || !port->midiInOpen(inIndex))
            return false;
        // The output is looked up after the input opened, so a missing output name closes the
        // input again and leaves nothing half-open.
        outIndex = findDeviceIndex(getDeviceNames(false), midiOutPortName);
        if (outIndex == -1)
        {
            port->midiInClose();
            return false;
        }
    }
    // Both branches end here; a failed output open closes the input, so opened stays false with no
    // port held.
    if (!port->midiOutOpen(outIndex))
    {
        port->midiInClose();
        return false;
    }
    opened = true;
    return true;
}

bool MidiDeviceManager::closeLostPorts()
{
    if (!opened || port->arePortsAlive())
        return false;
    port->midiInClose();
    port->midiOutClose();
    opened = false;
    scanDone = false;
    // The member code is forgotten with the device, and scanDone false makes the next openPorts
    // scan again.
    memberCode = -1;
    callListeners([](MidiDeviceManagerListener& listener) { listener.onPortsChanged(); });
    return true;
}

void MidiDeviceManager::closePorts()
{
    if (!opened)
        return;
    {
        // The lock is let go before closing: closing waits for the event handling, which delivers under it.
        std::lock_guard<std::recursive_mutex> guard(port->getListenerLock());
        port->removeAllListeners();
    }
    port->midiInClose();
    port->midiOutClose();
    opened = false;
}

bool MidiDeviceManager::isDeviceFound() const
{
    // Without autoScan the configured names count as found; only a failed open says otherwise.
    if (!autoScan)
        return true;
    return scanner.isFound();
}

juce::String MidiDeviceManager::describeOpenFailure() const
{
    const auto busy = service->getBusyDeviceNames();
    // Busy ports come first, listed by name, before the other two messages.
    if (!busy.isEmpty())
        return base::StringTable::text("ConnectionErrorPortBusy")
            .replace("%1", busy.joinIntoString("\", \""));
    return base::StringTable::text(isAutoScan() && !isDeviceFound() ? "ConnectionErrorNotFoundselvarine"
                                                                    : "ConnectionErrorFailedToOpenPort");
}

int MidiDeviceManager::findDeviceIndex(const juce::StringArray& names, const juce::String& name)
{
    // Returns the first match, so duplicate device names resolve to the lowest index.
    for (int index = 0; index < names.size(); ++index)
        if (names[index] == name)
            return index;
    return -1;
}

juce::StringArray MidiDeviceManager::getDeviceNames(bool input) const
{
    juce::StringArray names;
    const int count = input ? port->getMidiInDeviceCount() : port->getMidiOutDeviceCount();
    for (int index = 0; index < count; ++index)
        names.add(input ? port->getMidiInDeviceName(index) : port->getMidiOutDeviceName(index));
    return names;
}

int MidiDeviceManager::findMidiInIndex()
{
    if (autoScan)
        return scanDone ? scanner.getFoundMidiInIndex() : -1;
    return findDeviceIndex(getDeviceNames(true), midiInPortName);
}

int MidiDeviceManager::findMidiOutIndex()
{
    if (autoScan)
        return scanDone ? scanner.getFoundMidiOutIndex() : -1;
    return findDeviceIndex(getDeviceNames(false), midiOutPortName);
}

} // namespace midi
