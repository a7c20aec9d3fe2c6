#include "cli/ConsoleCommunicationRunner.h"

#include "midi/process/MidiCommunicationThread.h"

#include <iostream>
#include <unistd.h>

namespace cli
{

namespace
{
constexpr int progressIntervalMilliseconds = 100;
} // namespace

ConsoleCommunicationRunner::ConsoleCommunicationRunner(std::ostream& stream)
    : out(stream), terminal(&stream == &std::cout && ::isatty(STDOUT_FILENO) == 1)
{
    install(this);
}

ConsoleCommunicationRunner::~ConsoleCommunicationRunner()
{
    uninstall(this);
}

int ConsoleCommunicationRunner::runProcess(const juce::String&, midi::MidiCommunicationProcess& process)
{
    lastMessage.clear();
    lastPercent = -1;
    midi::MidiCommunicationThread thread(process);
    // A thread that cannot start has ended the run already, with its error.
    thread.start();
    // The run needs nothing from the message loop; sleeping on the thread's end
    // keeps the console from spinning while the synthesizer answers.
    do
        show(process.getMessageText(), process.getProgress());
    while (!thread.waitForEnd(progressIntervalMilliseconds));
    lastResult = thread.getResult();
    const auto succeeded = process.isSucceeded(lastResult);
    // A process sets its progress before each item, so its last value falls short of the end.
    show(process.getMessageText(), succeeded ? 1.0f : process.getProgress());
    finish();
    return succeeded ? 0 : 1;
}

void ConsoleCommunicationRunner::show(const juce::String& message, float progress)
{
    const auto percent = juce::jlimit(0, 100, juce::roundToInt(progress * 100.0f));
    if (message == lastMessage && (terminal ? percent == lastPercent : percent / 10 == lastPercent / 10))
        return;
    lastMessage = message;
    lastPercent = percent;
    if (terminal)
        out << "\r\x1b[K" << message << " " << percent << "%" << std::flush;
    else
        out << message << " " << percent << "%\n";
}

void ConsoleCommunicationRunner::finish()
{
    if (terminal && lastPercent >= 0)
        out << "\n";
    out << std::flush;
}

} // namespace cli
