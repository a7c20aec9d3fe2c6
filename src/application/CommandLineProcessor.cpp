/*
 * Opens files named on a command line. process() splits the text, skips options, resolves each
 * remaining argument to a file, and acts on the first one with a known extension, then stops.
 * Library and program files set the start-up process's command-line flag before anything else, so
 * the flag is set even when the open is refused or fails. While a modal dialog shows, the whole
 * command line is put off and processed by a new processor once the dialogs have closed.
 */
#include "application/CommandLineProcessor.h"

#include "application/ApplicationStartupProcess.h"
#include "application/CommandLineArguments.h"
#include "application/FileAccessProcessor.h"
#include "application/FileCommandDialogs.h"
#include "base/ChildFile.h"
#include "data/SelectedProgramStatus.h"
#include "file/FileErrorCodes.h"
#include "ui/AfterModalDialogs.h"

namespace application
{

CommandLineProcessor::CommandLineProcessor(ApplicationStartupProcess& process) : startupProcess(process) {}

juce::String CommandLineProcessor::getExtension(const juce::String& argument)
{
    const auto dot = argument.lastIndexOfChar('.');
    // Only a dot after the last slash counts. For "a.b/c" the dot at 1 comes before the slash at
    // 3, so the result is empty. With no dot, -1 is not greater than -1, which also gives empty.
    return dot > argument.lastIndexOfChar('/') ? argument.substring(dot) : juce::String();
}

void CommandLineProcessor::process(const juce::String& commandLine)
{
    // A file handed over while a dialog shows (the receive at the start among
    // them) is opened when the dialog has closed.
    if (ui::AfterModalDialogs::modalDialogShowing())
    {
        // The lambda captures the process reference and a copy of the text rather than this, since
        // the deferred call builds its own processor.
        auto& process = startupProcess;
        ui::AfterModalDialogs::getInstance()->runWhenClosed(
            [&process, commandLine] { CommandLineProcessor(process).process(commandLine); });
        return;
    }

    const auto arguments = CommandLineArguments::split(commandLine);
    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];
        // An argument starting with -NS also skips the argument after it.
        if (argument.startsWith("-NS"))
        {
            ++i;
            continue;
        }
        if (argument.startsWith("-"))
            continue;

        // Absolute paths are used as given; any other path is taken relative to the current
        // working directory.
        const auto file = argument.startsWithChar('/')
                              ? juce::File(argument)
                              : base::ChildFile::of(juce::File::getCurrentWorkingDirectory(), argument);
        // In any case, as the desktop hands over "Name.SLVRLIB" as readily as "Name.slvrlib".
        const auto extension = getExtension(argument).toLowerCase();
        // Arguments with any other extension are passed over, and the loop goes on to the next
        // one. After the first known file, later arguments are ignored.
        if (extension == ".slvrlib")
        {
            openLibrary(file);
            return;
        }
        if (extension == ".slvrprog")
        {
            openProgram(file);
            return;
        }
        if (extension == ".slvrpreset")
        {
            // A preset file does not set the command-line flag; only a failure is reported.
            if (const auto result = FileAccessProcessor().importPresetFile(file);
                result != file::ReadErrorNoError)
                FileCommandDialogs::readErrorAlert(result);
            return;
        }
    }
}

void CommandLineProcessor::openLibrary(const juce::File& file)
{
    startupProcess.setCommandLineFileOpened();
    // A nonzero answer (cancel, a failed save, or any other answer) leaves the current library in
    // place. The flag set just above stays set.
    if (FileCommandDialogs::discardCheck() != 0)
        return;
    if (const auto result = FileAccessProcessor().loadLibrary(file); result != file::ReadErrorNoError)
        FileCommandDialogs::readErrorAlert(result);
}

void CommandLineProcessor::openProgram(const juce::File& file)
{
    startupProcess.setCommandLineFileOpened();
    const auto* selection = data::SelectedProgramStatus::getInstance();
    // The program goes into the first selected program. With nothing selected, the file is ignored
    // without an alert.
    if (selection->getNumSelected() == 0)
        return;
    if (const auto result = FileAccessProcessor().loadProgram(file, selection->getSelected(0));
        result != file::ReadErrorNoError)
        FileCommandDialogs::readErrorAlert(result);
}

} // namespace application
