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

int ConsoleCommunicationRunner::RunProcess(const juce::String&, midi::MidiCommunicationProcess& process)
{
    lastMessage.clear();
    lastPercent = -1;
    midi::MidiCommunicationThread thread(process);
    // A thread that cannot start has ended the run already, with its error.
    thread.Start();
    // The run needs nothing from the message loop; sleeping on the thread's end
    // keeps the console from spinning while the synthesizer answers.
    do
        show(process.GetMessageText(), process.GetProgress());
    while (!thread.WaitForEnd(progressIntervalMilliseconds));
    lastResult = thread.GetResult();
    const auto succeeded = process.IsSucceeded(lastResult);
    // A process sets its progress before each item, so its last value falls short of the end.
    show(process.GetMessageText(), succeeded ? 1.0f : process.GetProgress());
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
