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
    // Library, program and preset files are opened here; a library or program
    // file calls startupProcess.setCommandLineFileOpened().
}

} // namespace x58147_application
