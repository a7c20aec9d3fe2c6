// Opens the main window as the program does and saves a picture of it.
// Usage: selvarine-screenshot <file.png> [dark] [tuning] [PERCENT]. The locale picks
// the language; "dark" answers as a synthesizer with member code 8 would; "tuning"
// shows the MICROTUNING tab; a number (125, 150, 200) draws the interface at that
// size, and the picture with as many pixels.

#include "application/ApplicationMenuManager.h"
#include "application/ApplicationStartupProcess.h"
#include "application/PreferencesDataUpdater.h"
#include "base/CQJEResource.h"
#include "base/CurrentLanguageModel.h"
#include "base/PreferencesData.h"
#include "midi/device/MidiDeviceManager.h"
#include "ui/FontLibrary.h"
#include "ui/InterfaceScale.h"
#include "ui/MainAppWindow.h"
#include "ui/MainComponent.h"
#include "ui/MainWindowManager.h"

#include <X11/Xlib.h>
#include <cstdio>

namespace
{

// As in the program: a bare X server lacks some window manager atoms, which is no reason to stop.
int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: selvarine-screenshot <file.png> [dark] [tuning] [PERCENT]\n");
        return 2;
    }
    XSetErrorHandler(&ignoreXError);
    const juce::ScopedJuceInitialiser_GUI framework;
    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile(argv[1]);
    bool dark = false;
    bool tuning = false;
    int percent = 100;
    for (int i = 2; i < argc; ++i)
    {
        const juce::String argument(argv[i]);
        dark = dark || argument == "dark";
        tuning = tuning || argument == "tuning";
        if (argument.containsOnly("0123456789"))
            percent = argument.getIntValue();
    }

    CQJEResource::getInstance();
    x58147_application::CurrentLanguageModel::getInstance()->setLanguageFromStringTable();
    x58147_application::ApplicationStartupProcess::chooseFont();
    x58147_preferences::PreferencesData::getInstance()->insertDefaults();
    auto* manager = midi::MidiDeviceManager::getInstance();
    manager->SetAutoScan(false);
    if (dark)
        manager->SetMemberCode(8);
    ui::FontLibrary::getInstance()->buildTable();
    x58147_preferences::PreferencesDataUpdater().applyListFontSize();
    x58147_menu::ApplicationMenuManager::getInstance();
    ui::InterfaceScale::apply(percent);

    auto* windows = x58147_ui::MainWindowManager::getInstance();
    windows->createMainWindow();
    windows->applyColourScheme();
    if (tuning)
        windows->getMainWindow()->getMainComponent()->getTabs().setCurrentTabIndex(1);
    juce::MessageManager::getInstance()->runDispatchLoopUntil(500);

    auto* window = windows->getMainWindow();
    const auto image =
        window->createComponentSnapshot(window->getLocalBounds(), true, static_cast<float>(percent) / 100.0f);
    file.deleteFile();
    juce::FileOutputStream stream(file);
    const auto written = stream.openedOk() && juce::PNGImageFormat().writeImageToStream(image, stream);
    windows->deleteMainWindow();
    juce::DeletedAtShutdown::deleteAll();
    if (!written)
    {
        std::fprintf(stderr, "cannot write %s\n", file.getFullPathName().toRawUTF8());
        return 1;
    }
    return 0;
}
