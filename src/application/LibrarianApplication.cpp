#include "application/LibrarianApplication.h"

#include "application/CommandLineArguments.h"
#include "application/CommandLineProcessor.h"
#include "base/ApplicationFolder.h"
#include "base/PreferencesData.h"
#include "ui/MainWindowManager.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace application
{

namespace
{

// "--virtual-synth" was taken before start-up (app/Main.cpp); it names no file.
juce::String withoutVirtualSynthOption(const juce::String& commandLine)
{
    auto arguments = application::CommandLineArguments::split(commandLine);
    arguments.removeString("--virtual-synth");
    return CommandLineArguments::join(arguments);
}

// The arguments as one command line. A running instance has another working
// directory, so every relative name is made absolute here, whether or not the
// file exists (a missing file is then reported under its real path). The
// framework's own command-line text leaves a double quote in a name unmarked.
juce::String quotedCommandLine()
{
    const auto workingDirectory = juce::File::getCurrentWorkingDirectory();
    juce::StringArray arguments;
    bool namesNoFile = false;
    for (auto argument : juce::JUCEApplicationBase::getCommandLineParameterArray())
    {
        // The argument after "-NS" is the option's own, not a file.
        if (argument.isNotEmpty() && !argument.startsWith("-") && !namesNoFile &&
            !juce::File::isAbsolutePath(argument))
            argument = workingDirectory.getChildFile(argument).getFullPathName();
        namesNoFile = argument.startsWith("-NS");
        arguments.add(argument);
    }
    return CommandLineArguments::join(arguments);
}

} // namespace

void LibrarianApplication::initialise(const juce::String&)
{
    const auto commandLine = quotedCommandLine();
    instanceSocket = std::make_unique<SingleInstanceSocket>(
        base::ApplicationFolder::get().getChildFile("Instance.socket"),
        [this](const juce::String& otherCommandLine) { anotherInstanceStarted(otherCommandLine); });

    switch (instanceSocket->claimOrHandOver(commandLine))
    {
    case SingleInstanceSocket::Outcome::handedOver:
        instanceSocket.reset();
        setApplicationReturnValue(0);
        quit();
        return;
    case SingleInstanceSocket::Outcome::unavailable:
        instanceSocket.reset();
        std::printf("Cannot listen for other instances; running alone.\n");
        break;
    case SingleInstanceSocket::Outcome::listening:
        break;
    }

    terminationWatcher = std::make_unique<TerminationSignalWatcher>([this](int signalNumber)
                                                                    { quitRequest.signalled(signalNumber); });
    startupProcess.start(withoutVirtualSynthOption(commandLine));
}

void LibrarianApplication::shutdown()
{
    terminationWatcher.reset();
    instanceSocket.reset();
    if (auto* windowManager = ui::MainWindowManager::getInstanceWithoutCreating())
        windowManager->deleteMainWindow();
}

void LibrarianApplication::anotherInstanceStarted(const juce::String& commandLine)
{
    std::printf("Command line from another instance: [%s]\n", commandLine.toRawUTF8());
    std::fflush(stdout);
    CommandLineProcessor(startupProcess).process(withoutVirtualSynthOption(commandLine));
}

void LibrarianApplication::systemRequestedQuit()
{
    requestQuit(true);
}

bool LibrarianApplication::requestQuit(bool systemRequest)
{
    return quitRequest.request(systemRequest);
}

void LibrarianApplication::endBySignal(int signalNumber)
{
    if (const auto* preferences = base::PreferencesData::getInstanceWithoutCreating())
        preferences->save();
    std::printf("Ended by a second termination signal (%d).\n", signalNumber);
    std::fflush(stdout);
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
    std::_Exit(128 + signalNumber);
}

} // namespace application
