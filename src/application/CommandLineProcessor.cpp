#include "application/CommandLineProcessor.h"

#include "application/ApplicationStartupProcess.h"
#include "ui/ModalDialogState.h"

namespace x58147_application
{

CommandLineProcessor::CommandLineProcessor(ApplicationStartupProcess& process) : startupProcess(process) {}

void CommandLineProcessor::process(const juce::String& commandLine)
{
    if (ui::ModalDialogState::getInstance()->isModalDialogShowing() || commandLine.isEmpty())
        return;
    // Opens nothing until the file commands are built: they will open library,
    // program and preset files here, and a library or program file will call
    // startupProcess.setCommandLineFileOpened().
}

} // namespace x58147_application
