#include "application/ApplicationMenuCommands.h"

#include "application/FileDialogProcessor.h"
#include "application/HistoryCommandProcessor.h"
#include "application/MidiCommandProcessor.h"
#include "application/PreferencesDataUpdater.h"
#include "application/PresetCommandProcessor.h"
#include "application/SysExFileCommands.h"
#include "application/TuningDialogProcessor.h"
#include "application/selvarineLibrarianApplication.h"
#include "base/CQJEResource.h"
#include "base/PreferencesData.h"
#include "data/DataCenter.h"
#include "data/SelectedProgramStatus.h"
#include "editing/ApplicationUndoManager.h"
#include "editing/LibraryEdits.h"
#include "editing/ProgramClipboard.h"
#include "midi/device/MidiDeviceManager.h"
#include "ui/DebugWindowManager.h"
#include "ui/ModalDialogState.h"
#include "ui/SelectedTabStatus.h"
#include "ui/dialogs/AboutComponent.h"
#include "ui/dialogs/ModalDialogLauncher.h"
#include "ui/dialogs/PreferencesEditComponent.h"
#include "ui/dialogs/ProgramTuningEditComponent.h"

namespace x58147_menu
{

namespace
{

struct CommandEntry
{
    const char* textKey; // null: the fixed text below
    const char* category;
    int key; // 0: no shortcut
    int modifiers;
};

constexpr int ctrl = juce::ModifierKeys::commandModifier;
constexpr int shift = juce::ModifierKeys::shiftModifier;

const CommandEntry commandTable[] = {
    {"MenuFileNew", "File", 'N', ctrl},
    {"MenuFileOpen", "File", 'O', ctrl},
    {"MenuFileSave", "File", 'S', ctrl},
    {"MenuFileSaveAs", "File", 'S', ctrl | shift},
    {"MenuFileLoadProgram", "File", 0, 0},
    {"MenuFileSaveProgram", "File", 0, 0},
    {"MenuFileLoadTuning", "File", 0, 0},
    {"MenuFileSaveTuning", "File", 0, 0},
    {"MenuFileImportTuningWindow", "File", 0, 0},
    {"MenuFileImportTuning", "File", 0, 0},
    {"MenuFileImportTuningMap", "File", 0, 0},
    {"MenuFileExportTuning", "File", 0, 0},
    {"MenuFileImportPresetFile", "File", 0, 0},
    {"MenuFileImportVoicingEditorFile", "File", 0, 0},
    {"MenuFileImportSysEx", "File", 0, 0},
    {"MenuFileExportSysEx", "File", 0, 0},
    {"MenuFileSavePreset", "File", 0, 0},
    {"MenuFileExit", "File", 'Q', ctrl},
    {"MenuFileTuningTemplate", "File", 0, 0},
    {"MenuEditUndo", "Edit", 'Z', ctrl},
    {"MenuEditRedo", "Edit", 'Z', ctrl | shift},
    {"MenuEditCut", "Edit", 'X', ctrl},
    {"MenuEditCopy", "Edit", 'C', ctrl},
    {"MenuEditPaste", "Edit", 'V', ctrl},
    {"MenuEditClear", "Edit", 0, 0},
    {"MenuEditProgramTuning", "Edit", 0, 0},
    {"MenuMidiReceiveLibrary", "MIDI", 'L', ctrl},
    {"MenuMidiWriteLibrary", "MIDI", 'T', ctrl},
    {"MenuMidiWriteChanges", "MIDI", 0, 0},
    {"MenuMidiCompare", "MIDI", 0, 0},
    {"MenuMidiReceiveProgram", "MIDI", 0, 0},
    {"MenuMidiWriteProgram", "MIDI", 0, 0},
    {"MenuMidiReceiveTuning", "MIDI", 0, 0},
    {"MenuMidiWriteTuning", "MIDI", 0, 0},
    {"MenuMidiTransCurrentTuning", "MIDI", 0, 0},
    {"MenuOptionPreferences", "Option", ',', ctrl},
    {"MenuOptionOpenPresetWindow", "Option", 'P', ctrl},
    {"MenuOptionOpenHistoryWindow", "Option", 'H', ctrl},
    {"MenuOptionAbout", "Option", 0, 0},
    {"MenuOptionDeletePresetFile", "Option", 0, 0},
    {nullptr, "Option", 0, 0},
};

static_assert(std::size(commandTable) == lastCommand);

const CommandEntry& entryOf(int command)
{
    return commandTable[command - firstCommand];
}

// Texts in the language chosen at start-up, looked up once.
const juce::String& textOf(int command)
{
    static const auto texts = []
    {
        juce::StringArray result;
        for (const auto& entry : commandTable)
            result.add(entry.textKey != nullptr ? CQJEResource::text(entry.textKey)
                                                : juce::String("Open Debug Window"));
        return result;
    }();
    return texts.getReference(command - firstCommand);
}

bool isProgramPage(const ApplicationMenuCommands::State& state)
{
    return state.selectedTab == ui::SelectedTabStatus::programTab;
}

} // namespace

ApplicationMenuCommands::State ApplicationMenuCommands::State::current()
{
    State state;
    state.numSelectedPrograms = ui::SelectedProgramStatus::getInstance()->getNumSelected();
    state.selectedTab = ui::SelectedTabStatus::getInstance()->getSelectedTabIndex();
    state.modalDialogShowing = ui::ModalDialogState::getInstance()->isModalDialogShowing();
    auto* undoManager = application::ApplicationUndoManager::getInstance();
    state.canUndo = undoManager->canUndo();
    state.canRedo = undoManager->canRedo();
    return state;
}

bool ApplicationMenuCommands::isEnabledByRule(int command, const State& state)
{
    if (state.modalDialogShowing)
        return false;
    switch (command)
    {
    case fileLoadProgram:
    case fileSaveProgram:
    case editProgramTuning:
        return state.numSelectedPrograms == 1;
    case editUndo:
        return state.canUndo;
    case editRedo:
        return state.canRedo;
    case editCut:
    case editCopy:
    case editPaste:
        return isProgramPage(state) && state.numSelectedPrograms == 1;
    case editClear:
        return isProgramPage(state) && state.numSelectedPrograms >= 1;
    case midiReceiveProgram:
    case midiWriteProgram:
        return state.numSelectedPrograms >= 1;
    default:
        return command >= firstCommand && command <= lastCommand;
    }
}

juce::ApplicationCommandTarget* ApplicationMenuCommands::getNextCommandTarget()
{
    return juce::JUCEApplication::getInstance();
}

void ApplicationMenuCommands::getAllCommands(juce::Array<juce::CommandID>& commands)
{
    for (int command = firstCommand; command <= lastCommand; ++command)
        commands.add(command);
}

void ApplicationMenuCommands::getCommandInfo(juce::CommandID command, juce::ApplicationCommandInfo& result)
{
    if (command < firstCommand || command > lastCommand)
        return;
    const auto& entry = entryOf(command);
    result.setInfo(textOf(command), {}, entry.category, 0);
    if (entry.key != 0)
        result.addDefaultKeypress(entry.key, juce::ModifierKeys(entry.modifiers));
    result.setActive(isEnabledByRule(command, State::current()));
}

bool ApplicationMenuCommands::perform(const InvocationInfo& info)
{
    const auto command = info.commandID;
    if (command < firstCommand || command > lastCommand)
        return false;
    const auto state = State::current();
    if (state.modalDialogShowing)
        return true;
    switch (command)
    {
    case fileSavePreset:
        return x58147_application::PresetCommandProcessor::makePresetFile();
    case optionOpenPresetWindow:
        return x58147_application::PresetCommandProcessor::openPresetWindow();
    case optionOpenHistoryWindow:
        return x58147_application::HistoryCommandProcessor::openHistoryWindow();
    case fileNew:
    case fileOpen:
    case fileSave:
    case fileSaveAs:
    case fileLoadProgram:
    case fileSaveProgram:
    case fileLoadTuning:
    case fileSaveTuning:
    case fileImportTuning:
    case fileImportTuningMap:
    case fileExportTuning:
    case fileImportPresetFile:
    case fileImportVoicingEditorFile:
    case optionDeletePresetFile:
        return x58147_application::FileDialogProcessor().perform(command);
    case fileImportTuningWindow:
        return x58147_application::TuningDialogProcessor::showImportDialog();
    case fileImportSysEx:
        application::SysExFileCommands::importSysEx();
        return true;
    case fileExportSysEx:
        application::SysExFileCommands::exportSysEx();
        return true;
    case fileTuningTemplate:
        return x58147_application::TuningDialogProcessor::showTemplateDialog();
    case fileExit:
        return quit();
    case editUndo:
        return undo(false);
    case editRedo:
        return undo(true);
    case editCut:
        return isProgramPage(state) && application::ProgramClipboard::cutProgram();
    case editCopy:
        return isProgramPage(state) && application::ProgramClipboard::copyProgram();
    case editPaste:
        return isProgramPage(state) && application::ProgramClipboard::pasteProgram();
    case editClear:
        return isProgramPage(state) && clearSelectedPrograms();
    case editProgramTuning:
        return chooseProgramTuning();
    case midiReceiveLibrary:
        return x58147_application::MidiCommandProcessor::receiveLibrary();
    case midiWriteLibrary:
        return x58147_application::MidiCommandProcessor::writeLibrary();
    case midiWriteChanges:
        return x58147_application::MidiCommandProcessor::writeChanges();
    case midiCompare:
        return x58147_application::MidiCommandProcessor::compareWithSynthesizer();
    case midiReceiveProgram:
        return x58147_application::MidiCommandProcessor::receivePrograms();
    case midiWriteProgram:
        return x58147_application::MidiCommandProcessor::writePrograms();
    case midiReceiveTuning:
        return x58147_application::MidiCommandProcessor::receiveTuning();
    case midiWriteTuning:
        return x58147_application::MidiCommandProcessor::writeTuning();
    case midiTransCurrentTuning:
        return x58147_application::MidiCommandProcessor::transmitCurrentTuning();
    case optionPreferences:
        return editPreferences();
    case optionAbout:
        return showAbout();
    case optionDebugWindow:
        return showDebugWindow();
    default:
        return false;
    }
}

bool ApplicationMenuCommands::quit()
{
    auto* app = dynamic_cast<selvarineLibrarianApplication*>(juce::JUCEApplication::getInstance());
    return app != nullptr && app->requestQuit(false);
}

bool ApplicationMenuCommands::undo(bool redo)
{
    auto* undoManager = application::ApplicationUndoManager::getInstance();
    if (redo)
        return undoManager->canRedo() && undoManager->redo();
    return undoManager->canUndo() && undoManager->undo();
}

bool ApplicationMenuCommands::clearSelectedPrograms()
{
    const auto selected = ui::SelectedProgramStatus::getInstance()->getSelectedPrograms();
    if (selected.empty())
        return true;
    editing::LibraryEdits::clearPrograms(selected);
    return true;
}

bool ApplicationMenuCommands::chooseProgramTuning()
{
    const auto* selection = ui::SelectedProgramStatus::getInstance();
    if (selection->getNumSelected() == 0)
        return true;
    ui::ProgramTuningEditComponent dialog;
    const auto result = ui::ModalDialogLauncher::show(CQJEResource::text("ProgramTuningDialogTitle"), dialog);
    const auto entry = dialog.getSelectedTuning();
    if (result != 1 || entry < 0)
        return true;

    const auto programNumber = selection->getSelected(0);
    auto program = x58147_data::DataCenter::getInstance()->getLibraryData().getProgram(programNumber);
    program.setTuning(x58147_data::ProgramTuning::entryToRawValue(entry));
    editing::LibraryEdits::pasteProgram(programNumber, program);
    return true;
}

bool ApplicationMenuCommands::editPreferences()
{
    ui::PreferencesEditComponent dialog;
    const auto result = ui::ModalDialogLauncher::show(CQJEResource::text("PreferencesDialogTitle"), dialog);
    if (result != 1)
        return true;
    auto* preferences = x58147_preferences::PreferencesData::getInstance();
    preferences->save();
    const x58147_preferences::PreferencesDataUpdater updater;
    updater.applyPortSettings();
    if (preferences->getBool(x58147_preferences::keys::midiPortAutoScan, true))
        midi::MidiDeviceManager::getInstance()->StartScan();
    updater.applyListFontSize();
    updater.applyInterfaceSize();
    return true;
}

bool ApplicationMenuCommands::showAbout()
{
    ui::AboutComponent dialog;
    ui::ModalDialogLauncher::show(CQJEResource::text("AboutDialogTitle"), dialog);
    return true;
}

bool ApplicationMenuCommands::showDebugWindow()
{
    x58147_debug::DebugWindowManager::getInstance()->showWindow();
    return true;
}

} // namespace x58147_menu
