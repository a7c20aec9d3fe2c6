// Opens the main window as the program does, or one of its dialogs, and saves a picture of it.
// Usage: selvarine-screenshot <file.png> [dark] [tuning] [PERCENT] [dialog=<name>]. The locale
// picks the language; "dark" answers as a synthesizer with member code 8 would; "tuning" shows
// the MICROTUNING tab; a number (125, 150, 200) draws the interface at that size, and the picture
// with as many pixels; a dialog name (see dialogNames) pictures that dialog in its window instead.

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
#include "ui/dialogs/AboutComponent.h"
#include "ui/dialogs/AlertDialogComponent.h"
#include "ui/dialogs/PreferencesEditComponent.h"
#include "ui/dialogs/PresetInformationEditComponent.h"
#include "ui/dialogs/ProgramTuningEditComponent.h"
#include "ui/dialogs/SynthesizerCompareComponent.h"
#include "ui/dialogs/TuningImportComponent.h"
#include "ui/dialogs/TuningTemplateComponent.h"
#include "ui/dialogs/WriteWarningComponent.h"

#include <X11/Xlib.h>
#include <cstdio>

namespace
{

// As in the program: a bare X server lacks some window manager atoms, which is no reason to stop.
int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}

juce::String text(const char* key)
{
    return CQJEResource::getInstance()->getLocalizedText(key);
}

struct Dialog
{
    juce::String title;
    std::unique_ptr<juce::Component> content;
};

// A synthesizer whose memory differs from the library in a few records.
const history::HistoryState& differingSynthesizer()
{
    static const auto state = []
    {
        auto synthesizer = std::make_unique<history::HistoryState>();
        synthesizer->programKnown.fill(true);
        synthesizer->scaleKnown.fill(true);
        synthesizer->octaveKnown.fill(true);
        synthesizer->favoritesKnown = true;
        for (const auto& [slot, name] : {std::pair{2, "Glass Bells"}, {17, "Warm Pad"}, {64, "Sync Lead"}})
            synthesizer->library.getProgram(slot).setProgramName(name);
        synthesizer->library.getTuneScale(1).setNote(0, 3);
        synthesizer->library.getFavoriteData().setFavorite(0, 7, 9);
        return synthesizer;
    }();
    return *state;
}

// The dialog the program shows under that name, with the title it gives it.
Dialog makeDialog(const juce::String& name)
{
    using ui::AlertDialogComponent;
    if (name == "error")
        return {text("CommonErrorDialogTitle"),
                std::make_unique<AlertDialogComponent>(AlertDialogComponent::kindOk,
                                                       text("MidiCommunicationErrorQuonUsbMidiDriver"))};
    if (name == "confirm")
        return {text("FileDiscardCheckTitle"),
                std::make_unique<AlertDialogComponent>(AlertDialogComponent::kindYesNoCancel,
                                                       text("FileDiscardCheckMessage"))};
    if (name == "write-warning")
        return {text("WriteWarningDialogTitle"), std::make_unique<ui::WriteWarningComponent>()};
    if (name == "write-changes")
        return {
            text("WriteWarningDialogTitle"),
            std::make_unique<ui::WriteWarningComponent>(
                false, text("WriteChangesList")
                           .replace("%1", "7")
                           .replace("%2", "Program 3 Glass Bells, Program 18 Warm Pad, Program 65 Sync Lead, "
                                          "Program 101 Init Program, Program 120 Init Program, ..."))};
    if (name == "compare")
        return {text("CompareDialogTitle"),
                std::make_unique<ui::SynthesizerCompareComponent>(differingSynthesizer())};
    if (name == "preferences")
        return {text("PreferencesDialogTitle"), std::make_unique<ui::PreferencesEditComponent>()};
    if (name == "about")
        return {text("AboutDialogTitle"), std::make_unique<ui::AboutComponent>()};
    if (name == "program-tuning")
        return {text("ProgramTuningDialogTitle"), std::make_unique<ui::ProgramTuningEditComponent>()};
    if (name == "tuning-template")
        return {text("TuningTemplateDialogTitle"), std::make_unique<ui::TuningTemplateComponent>()};
    if (name == "tuning-import")
        return {text("ImportTuningDialogTitle"), std::make_unique<ui::TuningImportComponent>([] {}, [] {})};
    if (name == "preset-information")
        return {text("PresetInformationEditTitle"), std::make_unique<ui::PresetInformationEditComponent>()};
    return {};
}

// The dialog in a window like the one the program shows it in, drawn into an image.
juce::Image pictureDialog(Dialog dialog)
{
    juce::DialogWindow window(dialog.title, juce::Colours::white, true, true);
    window.setUsingNativeTitleBar(false);
    window.setContentNonOwned(dialog.content.get(), true);
    window.setVisible(true);
    juce::MessageManager::getInstance()->runDispatchLoopUntil(300);
    const auto image = window.createComponentSnapshot(window.getLocalBounds());
    window.clearContentComponent();
    return image;
}

bool writePicture(const juce::Image& image, const juce::File& file)
{
    file.deleteFile();
    juce::FileOutputStream stream(file);
    return stream.openedOk() && juce::PNGImageFormat().writeImageToStream(image, stream);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
    {
        std::fprintf(stderr,
                     "usage: selvarine-screenshot <file.png> [dark] [tuning] [PERCENT] [dialog=<name>]\n");
        return 2;
    }
    XSetErrorHandler(&ignoreXError);
    const juce::ScopedJuceInitialiser_GUI framework;
    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile(argv[1]);
    bool dark = false;
    bool tuning = false;
    int percent = 100;
    juce::String dialogName;
    for (int i = 2; i < argc; ++i)
    {
        const juce::String argument(argv[i]);
        dark = dark || argument == "dark";
        tuning = tuning || argument == "tuning";
        if (argument.containsOnly("0123456789"))
            percent = argument.getIntValue();
        if (argument.startsWith("dialog="))
            dialogName = argument.fromFirstOccurrenceOf("=", false, false);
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

    if (dialogName.isNotEmpty())
    {
        auto dialog = makeDialog(dialogName);
        if (dialog.content == nullptr)
        {
            std::fprintf(stderr, "no dialog called %s\n", dialogName.toRawUTF8());
            return 2;
        }
        const auto written = writePicture(pictureDialog(std::move(dialog)), file);
        juce::DeletedAtShutdown::deleteAll();
        if (!written)
            std::fprintf(stderr, "cannot write %s\n", file.getFullPathName().toRawUTF8());
        return written ? 0 : 1;
    }

    auto* windows = x58147_ui::MainWindowManager::getInstance();
    windows->createMainWindow();
    windows->applyColourScheme();
    if (tuning)
        windows->getMainWindow()->getMainComponent()->getTabs().setCurrentTabIndex(1);
    juce::MessageManager::getInstance()->runDispatchLoopUntil(500);

    auto* window = windows->getMainWindow();
    const auto written = writePicture(
        window->createComponentSnapshot(window->getLocalBounds(), true, static_cast<float>(percent) / 100.0f),
        file);
    windows->deleteMainWindow();
    juce::DeletedAtShutdown::deleteAll();
    if (!written)
    {
        std::fprintf(stderr, "cannot write %s\n", file.getFullPathName().toRawUTF8());
        return 1;
    }
    return 0;
}
