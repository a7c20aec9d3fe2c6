/*
 * Runs application start-up as one fixed sequence in start: language and font first, then
 * preferences, singletons, device and font settings, presets, undo limits and the empty library,
 * then the main window, the offer of a recovery copy and the command line. The remaining steps
 * wait for an asynchronous update, which is triggered after the MIDI port scan finishes when
 * auto-scan is on, or right away otherwise. handleAsyncUpdate opens the ports on every call. Only
 * while startupCompleted is false does it also receive the library and start the connection
 * watcher, and then it sets that flag.
 */
#include "application/ApplicationStartupProcess.h"

#include "application/ApplicationMenuManager.h"
#include "application/CommandLineProcessor.h"
#include "application/DebugModeModel.h"
#include "application/FileAccessProcessor.h"
#include "application/PreferencesDataUpdater.h"
#include "base/CurrentLanguageModel.h"
#include "base/PreferencesData.h"
#include "base/PreferencesDataChangeBroadcaster.h"
#include "base/StringTable.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/DataChangeBroadcaster.h"
#include "data/PresetDataChangeBroadcaster.h"
#include "data/SelectedProgramStatus.h"
#include "editing/ApplicationUndoManager.h"
#include "editing/DataEditStatus.h"
#include "editing/LastSavedFileStatus.h"
#include "file/FileErrorCodes.h"
#include "file/PresetFileManager.h"
#include "midi/communication/MidiCommunicationManager.h"
#include "ui/FontLibrary.h"
#include "ui/MainWindowManager.h"
#include "ui/ModalDialogState.h"
#include "ui/PresetWindowManager.h"

#include "SelvarineBinaryData.h"

#include <cstdio>

namespace application
{

using base::PreferencesData;
namespace keys = base::keys;

ApplicationStartupProcess::ApplicationStartupProcess()
    : recovery(*editing::DataEditStatus::getInstance(), *editing::LastSavedFileStatus::getInstance(),
               *data::DataCenter::getInstance())
{
    // Listening from construction means that a scan started in start reports back through
    // scanFinished.
    midi::MidiDeviceManager::getInstance()->addListener(this);
}

ApplicationStartupProcess::~ApplicationStartupProcess()
{
    if (auto* manager = midi::MidiDeviceManager::getInstanceWithoutCreating())
        manager->removeListener(this);
    // A pending update would otherwise call handleAsyncUpdate on a destroyed object.
    cancelPendingUpdate();
}

void ApplicationStartupProcess::start(const juce::String& commandLine)
{
    // Language comes first because the font choice reads it.
    setLanguage();
    chooseFont();

    loadPreferences();
    createSingletons();
    configureDeviceManagerAndFonts();
    applyPreferences();
    installFactoryPreset();
    installFrameworkTranslation();
    setUndoLimits();
    initialiseLibrary();
    reloadPresets();

    ui::MainWindowManager::getInstance()->createMainWindow();

    // Before the command line, whose library then asks about the recovered changes.
    recoveryCopyOpened = recovery.offer();
    CommandLineProcessor(*this).process(commandLine);

    // When the command line has already completed start-up, the preset window, the port scan and
    // the deferred update are all skipped.
    if (startupCompleted)
        return;

    auto* preferences = PreferencesData::getInstance();
    if (preferences->getBool(keys::showPresetWindow, true))
    {
        showPresetWindow();
        if (auto* window = ui::MainWindowManager::getInstance()->getMainWindow())
            window->toFront(true);
    }

    // Either path ends in handleAsyncUpdate: through scanFinished after a scan, or directly.
    if (preferences->getBool(keys::midiPortAutoScan, true))
        startPortScan();
    else
        triggerAsyncUpdate();
}

void ApplicationStartupProcess::scanFinished()
{
    // Every finished scan, not only the first, triggers the update again, which reopens the ports.
    connectionWatcher.scanFinished();
    scanFinishedFlag = true;
    triggerAsyncUpdate();
}

void ApplicationStartupProcess::handleAsyncUpdate()
{
    // Ports are opened on every update, including those after start-up has completed.
    openPorts();
    if (startupCompleted)
        return;
    // A receive would bury the library the user chose to open under the synthesizer's.
    if (!commandLineFileOpened && !recoveryCopyOpened &&
        PreferencesData::getInstance()->getBool(keys::autoReceive, true))
        receiveLibrary();
    // Set before the watcher starts, so later updates only reopen ports.
    startupCompleted = true;
    connectionWatcher.start();
}

void ApplicationStartupProcess::setLanguage()
{
    base::StringTable::getInstance();
    base::CurrentLanguageModel::getInstance()->setLanguageFromStringTable();
}

void ApplicationStartupProcess::chooseFont()
{
    auto* language = base::CurrentLanguageModel::getInstance();
    language->chooseFont();
    auto* fonts = ui::FontLibrary::getInstance();
    fonts->setFontName(language->getFontName());
    fonts->setDefaultFont(ui::FontLibrary::make(language->getFontName(), fonts->getMediumSize()));
}

void ApplicationStartupProcess::loadPreferences()
{
    PreferencesData::getInstance()->insertDefaults();
}

// Creation order is the reverse of the deletion order at shut-down.
void ApplicationStartupProcess::createSingletons()
{
    midi::MidiDeviceManager::getInstance();
    // Right after the device manager, so its transmitters end before the ports go.
    midi::MidiCommunicationManager::getInstance();
    base::PreferencesDataChangeBroadcaster::getInstance();
    DebugModeModel::getInstance();
    data::SelectedProgramStatus::getInstance();
    data::CurrentProgramData::getInstance();
    ui::ModalDialogState::getInstance();
    ApplicationMenuManager::getInstance();
    data::DataChangeBroadcaster::getInstance();
    data::PresetDataChangeBroadcaster::getInstance();
}

void ApplicationStartupProcess::configureDeviceManagerAndFonts()
{
    midi::MidiDeviceManager::getInstance()->setFamilyCode(midi::MidiDeviceManager::selvarineFamilyCode);
    auto* fonts = ui::FontLibrary::getInstance();
    fonts->buildTable();
    fonts->setListFontHeight(PreferencesDataUpdater::getListFontHeight());
}

void ApplicationStartupProcess::applyPreferences()
{
    const PreferencesDataUpdater updater;
    updater.applyPortSettings();
    updater.applyListFontSize();
    updater.applyInterfaceSize();
}

void ApplicationStartupProcess::installFactoryPreset()
{
    int size = 0;
    const char* data = nullptr;
    // A linear search by original file name that stops at the first match. A missing resource or a
    // failed install is only printed and does not stop start-up.
    for (int i = 0; i < SelvarineBinaryData::namedResourceListSize && data == nullptr; ++i)
        if (juce::String(SelvarineBinaryData::originalFilenames[i]) == factoryPresetResourceName)
            data = SelvarineBinaryData::getNamedResource(SelvarineBinaryData::namedResourceList[i], size);
    if (data == nullptr ||
        !file::PresetFileManager::getInstance()->installPresetData(data, static_cast<size_t>(size)))
        std::printf("Failed to install the factory preset.\n");
}

void ApplicationStartupProcess::installFrameworkTranslation()
{
    base::CurrentLanguageModel::installFrameworkTranslation();
}

void ApplicationStartupProcess::setUndoLimits()
{
    // The undo manager sets its limits (2 000 000 units, at least 20 transactions) when it is created.
    editing::ApplicationUndoManager::getInstance();
}

void ApplicationStartupProcess::initialiseLibrary()
{
    data::DataCenter::getInstance()->getLibraryData().initialize();
}

void ApplicationStartupProcess::reloadPresets()
{
    // Before the main window exists, so a failure is only printed.
    if (const auto result = FileAccessProcessor().reloadPresets(); result != file::ReadErrorNoError)
        std::printf("Failed to load the presets: %s\n", file::getReadErrorMessage(result).toRawUTF8());
}

void ApplicationStartupProcess::showPresetWindow()
{
    ui::PresetWindowManager::getInstance()->openPresetWindow();
}

void ApplicationStartupProcess::startPortScan()
{
    midi::MidiDeviceManager::getInstance()->startScan();
}

void ApplicationStartupProcess::openPorts()
{
    midi::MidiDeviceManager::getInstance()->openPorts();
}

// autoReceive defaults to true, so a missing setting means the library is received.
void ApplicationStartupProcess::receiveLibraryWhenSet()
{
    if (PreferencesData::getInstance()->getBool(keys::autoReceive, true))
        receiveLibrary();
}

void ApplicationStartupProcess::receiveLibrary()
{
    // Runs the receive command synchronously through the command manager, so it reaches perform,
    // with its modal dialog check, in the same way a menu choice does.
    ApplicationMenuManager::getInstance()->getCommandManager().invokeDirectly(ui::midiReceiveLibrary, false);
}

} // namespace application
