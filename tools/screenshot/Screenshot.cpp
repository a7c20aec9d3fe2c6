// Opens the main window as the program does, or one of its dialogs, and saves a picture of it.
// Usage: selvarine-screenshot <file.png> [dark] [tuning] [history] [menu] [PERCENT] [dialog=<name>].
// The locale picks the language; "dark" answers as a synthesizer with member code 8 would; "tuning"
// shows the MICROTUNING tab; "history" pictures the History window over a few sample entries instead;
// "menu" the main window's File menu, opened; a number (125, 150, 200) draws the interface at that
// size, and the picture with as many pixels; a dialog name (see makeDialog) pictures that dialog in
// its window instead, and "dialog=communication" the transfer dialog partway through receiving the
// library from the built-in virtual synthesizer.

#include "application/ApplicationMenuManager.h"
#include "application/ApplicationStartupProcess.h"
#include "application/HistoryCommandProcessor.h"
#include "application/PreferencesDataUpdater.h"
#include "application/SysExFileCommands.h"
#include "base/CurrentLanguageModel.h"
#include "base/PreferencesData.h"
#include "base/StringTable.h"
#include "data/DataCenter.h"
#include "file/history/HistoryDatabase.h"
#include "file/history/HistoryRecorder.h"
#include "midi/device/MidiDeviceManager.h"
#include "midi/process/MidiCommunicationProcess.h"
#include "midi/virtual/VirtualSynthBackend.h"
#include "ui/FontLibrary.h"
#include "ui/InterfaceScale.h"
#include "ui/MainAppWindow.h"
#include "ui/MainComponent.h"
#include "ui/MainWindowManager.h"
#include "ui/dialogs/AboutComponent.h"
#include "ui/dialogs/AlertDialogComponent.h"
#include "ui/dialogs/DialogWithNoCloseButton.h"
#include "ui/dialogs/MidiCommunicationDialog.h"
#include "ui/dialogs/PreferencesEditComponent.h"
#include "ui/dialogs/PresetInformationEditComponent.h"
#include "ui/dialogs/ProgramTuningEditComponent.h"
#include "ui/dialogs/RecoveryOfferComponent.h"
#include "ui/dialogs/SynthesizerCompareComponent.h"
#include "ui/dialogs/TuningImportComponent.h"
#include "ui/dialogs/TuningTemplateComponent.h"
#include "ui/dialogs/WriteWarningComponent.h"
#include "ui/history/HistoryComponent.h"
#include "ui/history/HistoryWindowManager.h"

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
    return base::StringTable::getInstance()->getLocalizedText(key);
}

struct Dialog
{
    juce::String title;
    std::unique_ptr<juce::Component> content;
};

// A synthesizer whose memory differs from the library in a few records.
const file::HistoryState& differingSynthesizer()
{
    static const auto state = []
    {
        auto synthesizer = std::make_unique<file::HistoryState>();
        synthesizer->programKnown.fill(true);
        synthesizer->scaleKnown.fill(true);
        synthesizer->octaveKnown.fill(true);
        synthesizer->favoritesKnown = true;
        for (const auto& [slot, name] : {std::pair{2, "Glass Bells"}, {17, "Warm Pad"}, {64, "Sync Lead"}})
            synthesizer->library.getProgram(slot).setProgramName(name);
        synthesizer->library.getScaleTuning(1).setNote(0, 3);
        synthesizer->library.getFavoriteData().setFavorite(0, 7, 9);
        return synthesizer;
    }();
    return *state;
}

// "Program N" in the user's language, as the write warning lists a program.
juce::String program(int number)
{
    return text("CompareSlotProgram").replace("%1", juce::String(number));
}

// The dialog the program shows under that name, with the title it gives it.
Dialog makeDialog(const juce::String& name)
{
    using ui::AlertDialogComponent;
    if (name == "error")
        return {text("CommonErrorDialogTitle"),
                std::make_unique<AlertDialogComponent>(AlertDialogComponent::kindOk,
                                                       text("MidiCommunicationErrorQuonUsbMidiDriver"))};
    if (name == "import-error")
        return {text("CommonErrorDialogTitle"),
                std::make_unique<AlertDialogComponent>(
                    AlertDialogComponent::kindOk,
                    text("SysExErrorNothingUsable") + "\n\n" +
                        text("SysExSkipped")
                            .replace("%1", "3")
                            .replace("%2", text("SysExSkippedOtherMaker").replace("%1", "2") + ", " +
                                               text("SysExSkippedTruncated").replace("%1", "1")) +
                        "\n" + text("SysExStrayBytes").replace("%1", "17"))};
    if (name == "export-done")
        return {text("SysExExportDialogTitle"),
                std::make_unique<AlertDialogComponent>(
                    AlertDialogComponent::kindOk, application::SysExFileCommands::exportReport(
                                                      0, juce::File("/home/musician/Live Set.syx"), 107964))};
    if (name == "write-nothing")
        return {text("WriteWarningDialogTitle"),
                std::make_unique<AlertDialogComponent>(AlertDialogComponent::kindOk,
                                                       text("WriteChangesNothing"))};
    if (name == "confirm")
        return {text("FileDiscardCheckTitle"),
                std::make_unique<AlertDialogComponent>(AlertDialogComponent::kindYesNoCancel,
                                                       text("FileDiscardCheckMessage"))};
    if (name == "compare-question")
    {
        auto question = std::make_unique<AlertDialogComponent>(AlertDialogComponent::kindYesNoCancel,
                                                               text("CompareAskReceive"));
        question->nameChoices(text("CompareReceiveNow"), text("CompareUseKnownState"));
        return {text("CompareDialogTitle"), std::move(question)};
    }
    if (name == "write-warning")
        return {text("WriteWarningDialogTitle"), std::make_unique<ui::WriteWarningComponent>()};
    if (name == "write-changes")
        return {text("WriteWarningDialogTitle"),
                std::make_unique<ui::WriteWarningComponent>(
                    false, text("WriteChangesList")
                               .replace("%1", "7")
                               .replace("%2", program(3) + " Glass Bells, " + program(18) + " Warm Pad, " +
                                                  program(65) + " Sync Lead, " + program(101) +
                                                  " Init Program, " + program(120) + " Init Program, ..."))};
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
    if (name == "recovery")
        return {text("RecoveryOfferTitle"),
                std::make_unique<ui::RecoveryOfferComponent>(juce::Time(2026, 2, 2, 18, 47),
                                                             "/home/musician/Libraries/Live Set.slvrlib")};
    return {};
}

// The size the interface is drawn at, as a scale of the pictures.
float pictureScale = 1.0f;

// Shows the content in the window, lets it settle and draws the window into an image.
juce::Image pictureWindow(juce::DocumentWindow& window, juce::Component& content)
{
    window.setContentNonOwned(&content, true);
    window.setVisible(true);
    juce::MessageManager::getInstance()->runDispatchLoopUntil(300);
    const auto image = window.createComponentSnapshot(window.getLocalBounds(), true, pictureScale);
    window.clearContentComponent();
    return image;
}

// A receive, a write of two renamed programs over it and a saved file, in the history the
// program uses, with the library as the write left it but for one program.
void addSampleHistory()
{
    auto& library = data::DataCenter::getInstance()->getLibraryData();
    const char* names[] = {"Glass Bells", "Warm Strings", "Brass Stab", "Deep Bass", "Soft Pad", "Lead Saw"};
    for (int n = 0; n < data::LibraryData::numPrograms; ++n)
        library.getProgram(n).setProgramName(juce::String(names[n % 6]) + " " + juce::String(n / 6 + 1));
    file::HistoryDatabase database;
    if (!database.open(file::HistoryRecorder::getInstance()->getFile()))
        return;
    const auto add = [&](file::HistoryEntry entry, const char* source, const char* time)
    {
        entry.source = source;
        entry.time = time;
        database.add(entry);
    };
    add(file::HistoryEntry::ofLibrary(file::EntryKind::receive, library), "selvarine Virtual",
        "2026-03-02T09:15:04.120Z");
    library.getProgram(1).setProgramName("Warm Str Old");
    library.getProgram(4).setProgramName("Soft Pad Dark");
    add(file::HistoryEntry::ofPrograms(file::EntryKind::write, library, {1, 4}), "selvarine Virtual",
        "2026-03-02T09:40:51.007Z");
    add(file::HistoryEntry::ofLibrary(file::EntryKind::save, library), "/home/musician/Live Set.slvrlib",
        "2026-03-02T10:02:33.500Z");
    library.getProgram(4).setProgramName("Soft Pad 1");
}

// The dialog in a window like the one the program shows it in, drawn into an image.
juce::Image pictureDialog(Dialog dialog)
{
    juce::DialogWindow window(dialog.title, juce::Colours::white, true, true);
    window.setUsingNativeTitleBar(false);
    return pictureWindow(window, *dialog.content);
}

// Stands at a third of a library receive, with the receive's texts, until the dialog stops it.
class HalfwayReceiveProcess : public midi::MidiCommunicationProcess
{
public:
    int execute() override
    {
        setMessageText(text("CommunicationProcessReceiveLibrary"));
        setProgress(0.35f);
        while (!shouldStop())
            juce::Thread::sleep(10);
        return midi::resultCanceled;
    }
    juce::String getTitle() const override { return text("ConnectionReceiveLibraryTitle"); }
    bool isCancelable() const override { return true; }
};

// The transfer dialog as the program shows it, talking to the virtual synthesizer.
juce::Image pictureCommunicationDialog(bool dark)
{
    auto* manager = midi::MidiDeviceManager::getInstance();
    manager->setMidiInPortName(midi::VirtualSynthBackend::deviceName);
    manager->setMidiOutPortName(midi::VirtualSynthBackend::deviceName);
    HalfwayReceiveProcess process;
    ui::MidiCommunicationDialog dialog(process);
    ui::DialogWithNoCloseButton window(process.getTitle(), juce::Colour(dark ? 0xFF333333 : 0xFFFFFFFF));
    return pictureWindow(window, dialog);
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
        std::fprintf(
            stderr,
            "usage: selvarine-screenshot <file.png> [dark] [tuning] [history] [PERCENT] [dialog=<name>]\n");
        return 2;
    }
    XSetErrorHandler(&ignoreXError);
    const juce::ScopedJuceInitialiser_GUI framework;
    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile(argv[1]);
    bool dark = false;
    bool tuning = false;
    bool historyWindow = false;
    bool menu = false;
    int percent = 100;
    juce::String dialogName;
    for (int i = 2; i < argc; ++i)
    {
        const juce::String argument(argv[i]);
        dark = dark || argument == "dark";
        tuning = tuning || argument == "tuning";
        historyWindow = historyWindow || argument == "history";
        menu = menu || argument == "menu";
        if (argument.containsOnly("0123456789"))
            percent = argument.getIntValue();
        if (argument.startsWith("dialog="))
            dialogName = argument.fromFirstOccurrenceOf("=", false, false);
    }

    // The port layer lists its devices when it is made.
    if (dialogName == "communication")
        midi::VirtualSynthBackend::switchOn(std::make_shared<midi::VirtualSelvarine>());
    base::StringTable::getInstance();
    base::CurrentLanguageModel::getInstance()->setLanguageFromStringTable();
    application::ApplicationStartupProcess::chooseFont();
    base::PreferencesData::getInstance()->insertDefaults();
    auto* manager = midi::MidiDeviceManager::getInstance();
    manager->setAutoScan(false);
    if (dark)
        manager->setMemberCode(8);
    ui::FontLibrary::getInstance()->buildTable();
    application::PreferencesDataUpdater().applyListFontSize();
    application::ApplicationMenuManager::getInstance();
    ui::InterfaceScale::apply(percent);
    pictureScale = static_cast<float>(percent) / 100.0f;

    if (dialogName.isNotEmpty())
    {
        juce::Image picture;
        if (dialogName == "communication")
        {
            picture = pictureCommunicationDialog(dark);
        }
        else
        {
            auto dialog = makeDialog(dialogName);
            if (dialog.content == nullptr)
            {
                std::fprintf(stderr, "no dialog called %s\n", dialogName.toRawUTF8());
                return 2;
            }
            picture = pictureDialog(std::move(dialog));
        }
        const auto written = writePicture(picture, file);
        juce::DeletedAtShutdown::deleteAll();
        if (!written)
            std::fprintf(stderr, "cannot write %s\n", file.getFullPathName().toRawUTF8());
        return written ? 0 : 1;
    }

    auto* windows = ui::MainWindowManager::getInstance();
    windows->createMainWindow();
    windows->applyColourScheme();
    if (tuning)
        windows->getMainWindow()->getMainComponent()->getTabs().setCurrentTabIndex(1);
    juce::MessageManager::getInstance()->runDispatchLoopUntil(500);

    if (historyWindow)
    {
        addSampleHistory();
        const application::HistoryCommandProcessor opener;
        auto* historyWindows = ui::HistoryWindowManager::getInstance();
        historyWindows->openHistoryWindow();
        auto* shown = historyWindows->getHistoryWindow();
        shown->getHistoryComponent()->refreshEntries();
        shown->getHistoryComponent()->getEntryTable().selectRow(1);
        juce::MessageManager::getInstance()->runDispatchLoopUntil(500);
        const auto written =
            writePicture(shown->createComponentSnapshot(shown->getLocalBounds(), true,
                                                        static_cast<float>(percent) / 100.0f),
                         file);
        delete historyWindows;
        windows->deleteMainWindow();
        juce::DeletedAtShutdown::deleteAll();
        return written ? 0 : 1;
    }

    auto* window = windows->getMainWindow();
    if (menu)
    {
        // The File menu, opened from the menu bar, as its own window beside the main window's.
        auto* bar = dynamic_cast<juce::MenuBarComponent*>(window->getMenuBarComponent());
        // The menu opens asynchronously, later on a loaded machine, and may be laid out anew once.
        auto& desktop = juce::Desktop::getInstance();
        const auto findMenu = [&]() -> juce::Component*
        {
            juce::Component* found = nullptr;
            for (int i = 0; i < desktop.getNumComponents(); ++i)
                if (auto* shown = desktop.getComponent(i);
                    shown != window && shown->isVisible() && !shown->getBounds().isEmpty() &&
                    dynamic_cast<juce::TooltipWindow*>(shown) == nullptr)
                    found = shown;
            return found;
        };
        // Asked again while it has not opened: a window not yet on the screen opens none.
        for (int wait = 0; wait < 100 && bar != nullptr && findMenu() == nullptr; ++wait)
        {
            if (wait % 10 == 0)
            {
                juce::PopupMenu::dismissAllActiveMenus();
                bar->showMenu(0);
            }
            juce::MessageManager::getInstance()->runDispatchLoopUntil(100);
        }
        juce::MessageManager::getInstance()->runDispatchLoopUntil(300);
        auto* popup = findMenu();
        if (popup == nullptr)
            std::fprintf(stderr, "the menu did not open\n");
        const auto written =
            popup != nullptr &&
            writePicture(popup->createComponentSnapshot(popup->getLocalBounds(), true, pictureScale), file);
        juce::PopupMenu::dismissAllActiveMenus();
        juce::MessageManager::getInstance()->runDispatchLoopUntil(100);
        windows->deleteMainWindow();
        juce::DeletedAtShutdown::deleteAll();
        return written ? 0 : 1;
    }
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
