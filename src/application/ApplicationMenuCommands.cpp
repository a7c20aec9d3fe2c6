/*
 * Backs the application menu commands with one table of text keys, categories and shortcuts,
 * indexed by a command's offset from ui::firstCommand. getCommandInfo builds a command's text,
 * shortcut and active flag from that table and from a State snapshot taken from the selection,
 * tab, modal dialog and undo singletons at the moment of the call. perform takes a fresh snapshot,
 * does nothing while a modal dialog shows, and otherwise dispatches each command to its processor
 * or to a private helper. isEnabledByRule is static and reads only the State it is given, so any
 * State, not just the current one, can be checked against the rules.
 */
#include "application/ApplicationMenuCommands.h"

#include "application/FileDialogProcessor.h"
#include "application/HistoryCommandProcessor.h"
#include "application/LibrarianApplication.h"
#include "application/MidiCommandProcessor.h"
#include "application/PreferencesDataUpdater.h"
#include "application/PresetCommandProcessor.h"
#include "application/SysExFileCommands.h"
#include "application/TuningDialogProcessor.h"
#include "base/PreferencesData.h"
#include "base/StringTable.h"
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

namespace application
{

namespace
{

// One row per command: the string table key for its menu text, its menu category, and its default
// shortcut key with its modifier flags.
struct CommandEntry
{
    const char* textKey; // null: the fixed text below
    const char* category;
    int key; // 0: no shortcut
    int modifiers;
};

constexpr int ctrl = juce::ModifierKeys::commandModifier;
constexpr int shift = juce::ModifierKeys::shiftModifier;

// Rows must follow the command id order starting at ui::firstCommand, because entryOf and textOf
// index by offset. A row inserted or moved without the matching id change gives every later
// command the wrong text and shortcut.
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

// Ties the row count to ui::lastCommand, so adding or dropping a row without a matching id change
// fails to compile.
static_assert(std::size(commandTable) == ui::lastCommand);

// There is no bounds check here, so callers must first check that command lies in
// firstCommand..lastCommand.
const CommandEntry& entryOf(int command)
{
    return commandTable[command - ui::firstCommand];
}

// Texts in the language chosen at start-up, looked up once.
const juce::String& textOf(int command)
{
    // Built on the first call and kept for the life of the process, so a later language switch
    // does not change the menu texts. The one row without a text key gets a fixed English text.
    static const auto texts = []
    {
        juce::StringArray result;
        for (const auto& entry : commandTable)
            result.add(entry.textKey != nullptr ? base::StringTable::text(entry.textKey)
                                                : juce::String("Open Debug Window"));
        return result;
    }();
    return texts.getReference(command - ui::firstCommand);
}

bool isProgramPage(const ApplicationMenuCommands::State& state)
{
    return state.selectedTab == ui::SelectedTabStatus::programTab;
}

} // namespace

// Each singleton is read at call time, and the snapshot does not follow later changes, so each
// decision takes a new one.
ApplicationMenuCommands::State ApplicationMenuCommands::State::current()
{
    State state;
    state.numSelectedPrograms = data::SelectedProgramStatus::getInstance()->getNumSelected();
    state.selectedTab = ui::SelectedTabStatus::getInstance()->getSelectedTabIndex();
    state.modalDialogShowing = ui::ModalDialogState::getInstance()->isModalDialogShowing();
    auto* undoManager = editing::ApplicationUndoManager::getInstance();
    state.canUndo = undoManager->canUndo();
    state.canRedo = undoManager->canRedo();
    return state;
}

bool ApplicationMenuCommands::isEnabledByRule(int command, const State& state)
{
    // An open modal dialog disables every command, including the ones the switch below would
    // enable.
    if (state.modalDialogShowing)
        return false;
    switch (command)
    {
    case ui::fileLoadProgram:
    case ui::fileSaveProgram:
    case ui::editProgramTuning:
        // These need exactly one program: with zero or two selected, they stay disabled.
        return state.numSelectedPrograms == 1;
    case ui::editUndo:
        return state.canUndo;
    case ui::editRedo:
        return state.canRedo;
    case ui::editCut:
    case ui::editCopy:
    case ui::editPaste:
        // Cut, copy and paste also need the program tab. For example, one program selected while
        // another tab shows leaves them disabled.
        return isProgramPage(state) && state.numSelectedPrograms == 1;
    case ui::editClear:
        // Clear accepts any non-empty selection, so with three programs selected on the program
        // tab Clear is enabled while Cut is not.
        return isProgramPage(state) && state.numSelectedPrograms >= 1;
    case ui::midiReceiveProgram:
    case ui::midiWriteProgram:
        return state.numSelectedPrograms >= 1;
    default:
        // Every other command is enabled whenever its id is in range, and ids outside the table
        // are reported as disabled.
        return command >= ui::firstCommand && command <= ui::lastCommand;
    }
}

juce::ApplicationCommandTarget* ApplicationMenuCommands::getNextCommandTarget()
{
    return juce::JUCEApplication::getInstance();
}

void ApplicationMenuCommands::getAllCommands(juce::Array<juce::CommandID>& commands)
{
    for (int command = ui::firstCommand; command <= ui::lastCommand; ++command)
        commands.add(command);
}

void ApplicationMenuCommands::getCommandInfo(juce::CommandID command, juce::ApplicationCommandInfo& result)
{
    // Ids outside the table leave result untouched.
    if (command < ui::firstCommand || command > ui::lastCommand)
        return;
    const auto& entry = entryOf(command);
    result.setInfo(textOf(command), {}, entry.category, 0);
    if (entry.key != 0)
        result.addDefaultKeypress(entry.key, juce::ModifierKeys(entry.modifiers));
    // The active flag is computed from a fresh snapshot on every call.
    result.setActive(isEnabledByRule(command, State::current()));
}

bool ApplicationMenuCommands::perform(const InvocationInfo& info)
{
    const auto command = info.commandID;
    // False for an unknown id reports it as not handled by this target.
    if (command < ui::firstCommand || command > ui::lastCommand)
        return false;
    const auto state = State::current();
    // While a modal dialog shows, the command is swallowed: true reports it as handled although
    // nothing runs.
    if (state.modalDialogShowing)
        return true;
    switch (command)
    {
    case ui::fileSavePreset:
        return PresetCommandProcessor::makePresetFile();
    case ui::optionOpenPresetWindow:
        return PresetCommandProcessor::openPresetWindow();
    case ui::optionOpenHistoryWindow:
        return HistoryCommandProcessor::openHistoryWindow();
    case ui::fileNew:
    case ui::fileOpen:
    case ui::fileSave:
    case ui::fileSaveAs:
    case ui::fileLoadProgram:
    case ui::fileSaveProgram:
    case ui::fileLoadTuning:
    case ui::fileSaveTuning:
    case ui::fileImportTuning:
    case ui::fileImportTuningMap:
    case ui::fileExportTuning:
    case ui::fileImportPresetFile:
    case ui::fileImportVoicingEditorFile:
    case ui::optionDeletePresetFile:
        // A new FileDialogProcessor is made for each invocation and picks its action from the
        // command id.
        return FileDialogProcessor().perform(command);
    case ui::fileImportTuningWindow:
        return TuningDialogProcessor::showImportDialog();
    case ui::fileImportSysEx:
        // The SysEx import and export report success whatever happens inside them.
        SysExFileCommands::importSysEx();
        return true;
    case ui::fileExportSysEx:
        SysExFileCommands::exportSysEx();
        return true;
    case ui::fileTuningTemplate:
        return TuningDialogProcessor::showTemplateDialog();
    case ui::fileExit:
        return quit();
    case ui::editUndo:
        return undo(false);
    case ui::editRedo:
        return undo(true);
    case ui::editCut:
        // The program-page check is repeated here, and && skips the clipboard call entirely when
        // another tab is selected.
        return isProgramPage(state) && editing::ProgramClipboard::cutProgram();
    case ui::editCopy:
        return isProgramPage(state) && editing::ProgramClipboard::copyProgram();
    case ui::editPaste:
        return isProgramPage(state) && editing::ProgramClipboard::pasteProgram();
    case ui::editClear:
        return isProgramPage(state) && clearSelectedPrograms();
    case ui::editProgramTuning:
        return chooseProgramTuning();
    case ui::midiReceiveLibrary:
        return MidiCommandProcessor::receiveLibrary();
    case ui::midiWriteLibrary:
        return MidiCommandProcessor::writeLibrary();
    case ui::midiWriteChanges:
        return MidiCommandProcessor::writeChanges();
    case ui::midiCompare:
        return MidiCommandProcessor::compareWithSynthesizer();
    case ui::midiReceiveProgram:
        return MidiCommandProcessor::receivePrograms();
    case ui::midiWriteProgram:
        return MidiCommandProcessor::writePrograms();
    case ui::midiReceiveTuning:
        return MidiCommandProcessor::receiveTuning();
    case ui::midiWriteTuning:
        return MidiCommandProcessor::writeTuning();
    case ui::midiTransCurrentTuning:
        return MidiCommandProcessor::transmitCurrentTuning();
    case ui::optionPreferences:
        return editPreferences();
    case ui::optionAbout:
        return showAbout();
    case ui::optionDebugWindow:
        return showDebugWindow();
    default:
        return false;
    }
}

// Quitting needs the running application to be a LibrarianApplication. Any other instance, or a
// refusal from requestQuit, returns false.
bool ApplicationMenuCommands::quit()
{
    auto* app = dynamic_cast<LibrarianApplication*>(juce::JUCEApplication::getInstance());
    return app != nullptr && app->requestQuit(false);
}

// One helper serves both directions. Checking canUndo or canRedo first means an empty history
// returns false without calling undo or redo.
bool ApplicationMenuCommands::undo(bool redo)
{
    auto* undoManager = editing::ApplicationUndoManager::getInstance();
    if (redo)
        return undoManager->canRedo() && undoManager->redo();
    return undoManager->canUndo() && undoManager->undo();
}

bool ApplicationMenuCommands::clearSelectedPrograms()
{
    const auto selected = data::SelectedProgramStatus::getInstance()->getSelectedPrograms();
    // An empty selection counts as done, with no edit made.
    if (selected.empty())
        return true;
    editing::LibraryEdits::clearPrograms(selected);
    return true;
}

// Asks for one tuning in a modal dialog and writes it into the first selected program only, even
// when several programs are selected.
bool ApplicationMenuCommands::chooseProgramTuning()
{
    const auto* selection = data::SelectedProgramStatus::getInstance();
    if (selection->getNumSelected() == 0)
        return true;
    ui::ProgramTuningEditComponent dialog;
    const auto result =
        ui::ModalDialogLauncher::show(base::StringTable::text("ProgramTuningDialogTitle"), dialog);
    const auto entry = dialog.getSelectedTuning();
    // Any result other than 1, or a negative entry, leaves the library as it is.
    if (result != 1 || entry < 0)
        return true;

    const auto programNumber = selection->getSelected(0);
    // auto makes a copy of the program, so the library changes only through pasteProgram below.
    auto program = data::DataCenter::getInstance()->getLibraryData().getProgram(programNumber);
    // The dialog's entry index is turned into the raw tuning value that the program stores.
    program.setTuning(data::ProgramTuning::entryToRawValue(entry));
    editing::LibraryEdits::pasteProgram(programNumber, program);
    return true;
}

// Runs the preferences dialog and, only on result 1, saves and applies the new settings.
bool ApplicationMenuCommands::editPreferences()
{
    ui::PreferencesEditComponent dialog;
    const auto result =
        ui::ModalDialogLauncher::show(base::StringTable::text("PreferencesDialogTitle"), dialog);
    if (result != 1)
        return true;
    auto* preferences = base::PreferencesData::getInstance();
    // Saved first; then the port, list font and interface size settings are applied in that order.
    preferences->save();
    const PreferencesDataUpdater updater;
    updater.applyPortSettings();
    // A port rescan starts only when auto-scan is on, and a missing setting counts as on.
    if (preferences->getBool(base::keys::midiPortAutoScan, true))
        midi::MidiDeviceManager::getInstance()->startScan();
    updater.applyListFontSize();
    updater.applyInterfaceSize();
    return true;
}

bool ApplicationMenuCommands::showAbout()
{
    ui::AboutComponent dialog;
    ui::ModalDialogLauncher::show(base::StringTable::text("AboutDialogTitle"), dialog);
    return true;
}

// Always reports success once the window manager has been asked to show the window.
bool ApplicationMenuCommands::showDebugWindow()
{
    ui::DebugWindowManager::getInstance()->showWindow();
    return true;
}

} // namespace application
