/*
 * The main window is created on initialise and deleted on shutdown, both through the window
 * manager's singleton.
 */
#include "application/selvarineLibrarianApplication.h"

#include "ui/MainWindowManager.h"

void selvarineLibrarianApplication::initialise(const juce::String&)
{
    x58147_ui::MainWindowManager::getInstance()->createMainWindow();
}

void selvarineLibrarianApplication::shutdown()
{
    x58147_ui::MainWindowManager::getInstance()->deleteMainWindow();
}

// A second launch is ignored by the running instance.
void selvarineLibrarianApplication::anotherInstanceStarted(const juce::String&) {}

// Quits at once, without any question.
void selvarineLibrarianApplication::systemRequestedQuit()
{
    quit();
}
