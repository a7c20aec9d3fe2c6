/*
 * Lists MIDI devices and searches for the synthesizer over MIDI. Both commands first let
 * VirtualSynthBackend consume its own command-line option and reject anything left over. listPorts
 * builds a MidiService on the system backends and prints every nameable input, then every nameable
 * output. scanPorts runs the MidiDeviceManager singleton's scan by pumping the message loop until
 * the scan finishes or a timeout passes, then prints the matched input and output port names.
 */
#include "cli/CliText.h"
#include "cli/CommandLineTool.h"
#include "midi/device/MidiDeviceManager.h"
#include "midi/port/MidiService.h"
#include "midi/virtual/VirtualSynthBackend.h"

#include <juce_events/juce_events.h>
#include <ostream>

namespace cli
{

namespace
{

// The scan itself ends within about two seconds; this only guards against a stuck message loop.
constexpr int scanTimeoutMilliseconds = 20000;

bool acceptOnlyVirtualSynthOption(const juce::StringArray& args, const juce::String& command,
                                  std::ostream& err)
{
    // applyCommandLine returns the arguments it did not use, and only the first leftover is named
    // in the error.
    const auto rest = midi::VirtualSynthBackend::applyCommandLine(args);
    if (rest.isEmpty())
        return true;
    err << "selvarine-cli " << command << ": unexpected argument '" << rest[0] << "'\n";
    return false;
}

int listPorts(const juce::StringArray& args, std::ostream& out, std::ostream& err)
{
    if (!acceptOnlyVirtualSynthOption(args, "ports", err))
        return status::usage;
    midi::MidiService service(midi::MidiService::createSystemBackends());
    // Fails only when there are neither inputs nor outputs. An index whose name cannot be read is
    // skipped, which leaves a gap in the printed indexes.
    if (service.getNumInputDevices() == 0 && service.getNumOutputDevices() == 0)
        return failure(err, "no MIDI devices");
    juce::String name;
    for (int index = 0; index < service.getNumInputDevices(); ++index)
        if (service.getInputDeviceName(index, name))
            out << "in\t" << index << "\t" << name << "\n";
    for (int index = 0; index < service.getNumOutputDevices(); ++index)
        if (service.getOutputDeviceName(index, name))
            out << "out\t" << index << "\t" << name << "\n";
    return 0;
}

int scanPorts(const juce::StringArray& args, std::ostream& out, std::ostream& err)
{
    if (!acceptOnlyVirtualSynthOption(args, "scan", err))
        return status::usage;
    auto* manager = midi::MidiDeviceManager::getInstance();
    // The family code is set before startScan so that the scan runs with it.
    manager->setFamilyCode(midi::MidiDeviceManager::selvarineFamilyCode);
    manager->startScan();
    const auto end = juce::Time::getMillisecondCounter() + scanTimeoutMilliseconds;
    // The message loop runs in 10 ms slices so that messages are dispatched on this thread while
    // waiting. The millisecond counter caps the whole wait at 20 seconds.
    while (!manager->isScanDone() && juce::Time::getMillisecondCounter() < end)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);

    const int inIndex = manager->findMidiInIndex();
    const int outIndex = manager->findMidiOutIndex();
    // A scan that has not finished by the deadline counts as not found. A match needs both an
    // input index and an output index.
    if (!manager->isScanDone() || inIndex < 0 || outIndex < 0)
    {
        out << "not found\n";
        // A synthesizer behind a port that another program holds cannot answer.
        if (!manager->getMidiService().getBusyDeviceNames().isEmpty())
            err << CliText::printable(manager->describeOpenFailure()) << "\n";
        return 1;
    }
    auto& port = manager->getMidiPort();
    out << "found\t" << port.getMidiInDeviceName(inIndex) << "\t" << port.getMidiOutDeviceName(outIndex)
        << "\n";
    return 0;
}

} // namespace

std::vector<CliCommand> transportCliCommands()
{
    return {
        {"ports", "ports [--virtual-synth]",
         "Lists the MIDI devices, one per line: in<TAB>INDEX<TAB>NAME, then out<TAB>INDEX<TAB>NAME.\n"
         "Says 'no MIDI devices' (exit status 1) when there are none.\n"
         "--virtual-synth adds the built-in virtual selvarine.",
         listPorts},
        {"scan", "scan [--virtual-synth]",
         "Asks every MIDI output for the selvarine and prints found<TAB>IN<TAB>OUT with the names of\n"
         "the ports that answered, or 'not found' (exit status 1).\n"
         "--virtual-synth adds the built-in virtual selvarine.",
         scanPorts},
    };
}

} // namespace cli
