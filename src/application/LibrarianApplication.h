#pragma once

#include "application/ApplicationStartupProcess.h"
#include "application/FileDropProcessor.h"
#include "application/HistoryCommandProcessor.h"
#include "application/MainWindowFileCommandDialogs.h"
#include "application/QuitRequest.h"
#include "application/SingleInstanceSocket.h"
#include "application/TerminationSignalWatcher.h"
#include "ui/dialogs/HistoryProblemAlert.h"
#include "ui/dialogs/MidiCommunicationDialogRunner.h"
#include "ui/dialogs/WriteWarningConfirmation.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace application
{

class LibrarianApplication : public juce::JUCEApplication
{
public:
    LibrarianApplication() = default;

    const juce::String getApplicationName() override { return JUCE_APPLICATION_NAME_STRING; }
    const juce::String getApplicationVersion() override { return JUCE_APPLICATION_VERSION_STRING; }

    // One instance per user, but JUCE's own hand-over cannot be used here: on
    // Linux it detects the running instance and then drops the command line.
    // SingleInstanceSocket does the hand-over instead.
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise(const juce::String& commandLine) override;
    void shutdown() override;
    void anotherInstanceStarted(const juce::String& commandLine) override;
    void systemRequestedQuit() override;

    // The close button, the Quit command and the termination signals: see
    // QuitRequest. Returns false when the program did not quit now.
    bool requestQuit(bool systemRequest);

private:
    // A second termination signal: the settings are kept and the program ends as
    // the signal's default action would, from inside whatever dialog shows.
    static void endBySignal(int signalNumber);

    ui::MidiCommunicationDialogRunner communicationRunner;
    ui::WriteWarningConfirmation writeConfirmation;
    ui::HistoryProblemAlert historyProblemAlert;
    MainWindowFileCommandDialogs fileCommandDialogs;
    FileDropProcessor fileDropProcessor;
    HistoryCommandProcessor historyCommands;
    ApplicationStartupProcess startupProcess;
    QuitRequest quitRequest{startupProcess.getRecovery(), [] { quit(); }, &LibrarianApplication::endBySignal};
    std::unique_ptr<SingleInstanceSocket> instanceSocket;
    std::unique_ptr<TerminationSignalWatcher> terminationWatcher;
};

} // namespace application
