/*
 * The application object: its name, its version and the lifecycle overrides, which are defined in
 * the source file.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class selvarineLibrarianApplication : public juce::JUCEApplication
{
public:
    selvarineLibrarianApplication() = default;

    const juce::String getApplicationName() override { return "selvarine Sound Librarian"; }
    const juce::String getApplicationVersion() override { return "1.2.0"; }
    /* Returning false makes the framework hand a second launch to anotherInstanceStarted of the
       running instance. */
    bool moreThanOneInstanceAllowed() override { return false; }

    void initialise(const juce::String& commandLine) override;
    void shutdown() override;
    void anotherInstanceStarted(const juce::String& commandLine) override;
    void systemRequestedQuit() override;
};
