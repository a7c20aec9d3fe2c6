/*
 * Supplies the console side of a synthesizer session. It opens the MIDI ports once, on the first
 * process run, then runs each process through a ConsoleCommunicationRunner and prints any failure
 * with its code and detail. A write is confirmed by --yes or by a y/N prompt on the terminal. When
 * standard input is not a terminal, the write is refused instead of waiting for an answer.
 */
#include "cli/ConsoleSessionFrontEnd.h"

#include "base/StringTable.h"
#include "cli/CliStatus.h"
#include "cli/CliText.h"
#include "cli/ConsoleCommunicationRunner.h"
#include "midi/device/MidiDeviceManager.h"
#include "midi/process/MidiCommunicationProcess.h"

#include <iostream>
#include <unistd.h>

namespace cli
{

namespace
{
constexpr int scanWaitMilliseconds = 10000;
}

ConsoleSessionFrontEnd::ConsoleSessionFrontEnd(std::ostream& output, std::ostream& errors,
                                               const juce::String& inputPort, const juce::String& outputPort,
                                               bool confirmedByOption)
    : out(output), err(errors), midiIn(inputPort), midiOut(outputPort), confirmed(confirmedByOption)
{
}

bool ConsoleSessionFrontEnd::openPorts()
{
    // Ports stay open for the rest of the session, so later processes skip the scan.
    if (portsOpen)
        return true;
    auto* manager = midi::MidiDeviceManager::getInstance();
    // A family code that is already set is kept; only an unset one, below zero, is replaced.
    if (manager->getFamilyCode() < 0)
        manager->setFamilyCode(midi::MidiDeviceManager::selvarineFamilyCode);
    const auto manual = midiIn.isNotEmpty();
    manager->setAutoScan(!manual);
    if (manual)
    {
        manager->setMidiInPortName(midiIn);
        manager->setMidiOutPortName(midiOut);
    }
    else
    {
        manager->startScan();
        const auto end = juce::Time::getMillisecondCounter() + scanWaitMilliseconds;
        // The scan waits at most ten seconds, running the message loop in 20 ms steps meanwhile.
        // On timeout the ports are opened anyway, and a failure is reported below.
        while (!manager->isScanDone() && juce::Time::getMillisecondCounter() < end)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    }
    if ((portsOpen = manager->openPorts()))
        return true;
    midiError(err, midi::resultFailedToOpenDialog,
              base::StringTable::text(midi::messageKeyForCode(midi::resultFailedToOpenDialog)),
              manager->describeOpenFailure());
    err << "selvarine-cli ports lists the MIDI ports seen here; --virtual-synth runs the command against "
           "the built-in virtual selvarine\n";
    return false;
}

int ConsoleSessionFrontEnd::run(midi::MidiCommunicationProcess& process)
{
    if (!openPorts())
        return midi::resultFailedToOpenDialog;
    // The runner installs itself for its lifetime and keeps the last result, which supplies the
    // failure code.
    ConsoleCommunicationRunner runner(out);
    if (midi::runCommunicationProcess(process.getTitle(), process) == 0)
        return midi::resultNoError;
    midiError(err, runner.getLastResult(), process.getMessageText(), process.getDetailText());
    return runner.getLastResult();
}

bool ConsoleSessionFrontEnd::confirmWrite(bool, const juce::String& whatIsWritten)
{
    if (whatIsWritten.isNotEmpty())
        out << CliText::printable(whatIsWritten) << "\n";
    if (confirmed)
        return true;
    if (::isatty(STDIN_FILENO) != 1)
    {
        failure(err, "not writing to the selvarine without --yes (standard input is not a terminal)");
        return false;
    }
    out << base::StringTable::text("WriteWarningDialogLine1") << " "
        << base::StringTable::text("WriteWarningDialogLine2") << " [y/N] " << std::flush;
    std::string answer;
    std::getline(std::cin, answer);
    // Only "y" or "yes" accepts, in any case and with surrounding spaces. An empty line or end of
    // input refuses.
    const auto accepted = juce::String(answer).trim().toLowerCase();
    if (accepted == "y" || accepted == "yes")
        return true;
    failure(err, "nothing written");
    return false;
}

void ConsoleSessionFrontEnd::reportNothingToWrite()
{
    out << base::StringTable::text("WriteChangesNothing") << "\n";
}

void ConsoleSessionFrontEnd::reportNotKept(const juce::String& problem)
{
    failure(err, "nothing written: the selvarine's memory could not be kept in the history (" + problem +
                     "; --no-backup writes anyway)");
}

} // namespace cli
