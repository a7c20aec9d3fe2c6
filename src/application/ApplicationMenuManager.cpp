/*
 * Builds the menu bar and keeps it in step with the application commands. The constructor
 * registers every command of its ApplicationMenuCommands member with the command manager, makes
 * that member the first command target, and subscribes to selection, modal dialog and undo
 * changes, each of which calls commandStatusChanged. The destructor undoes these steps in reverse
 * order. getMenuForIndex assembles each top-level menu from fixed command lists, adds items that
 * depend on the debug modes, and adds an Open Recent submenu whose items are plain ids handled by
 * menuItemSelected rather than commands.
 */
#include "application/ApplicationMenuManager.h"

#include "application/DebugModeModel.h"
#include "application/FileDialogProcessor.h"
#include "application/RecentLibraries.h"
#include "base/StringTable.h"
#include "editing/ApplicationUndoManager.h"

namespace application
{

ApplicationMenuManager::ApplicationMenuManager()
{
    commandManager.registerAllCommandsForTarget(&commands);
    commandManager.setFirstCommandTarget(&commands);
    setApplicationCommandManagerToWatch(&commandManager);
    data::SelectedProgramStatus::getInstance()->addListener(this);
    ui::ModalDialogState::getInstance()->addListener(this);
    editing::ApplicationUndoManager::getInstance()->addChangeListener(this);
    install(this);
}

ApplicationMenuManager::~ApplicationMenuManager()
{
    uninstall(this);
    // getInstanceWithoutCreating avoids re-creating, during shut-down, a singleton that is already
    // deleted just to detach from it.
    if (auto* undoManager = editing::ApplicationUndoManager::getInstanceWithoutCreating())
        undoManager->removeChangeListener(this);
    if (auto* state = ui::ModalDialogState::getInstanceWithoutCreating())
        state->removeListener(this);
    if (auto* selection = data::SelectedProgramStatus::getInstanceWithoutCreating())
        selection->removeListener(this);
    setApplicationCommandManagerToWatch(nullptr);
    commandManager.setFirstCommandTarget(nullptr);
}

juce::StringArray ApplicationMenuManager::getMenuBarNames()
{
    const auto* strings = base::StringTable::getInstance();
    return {strings->getLocalizedText("MenuCategoryFile"), strings->getLocalizedText("MenuCategoryEdit"),
            strings->getLocalizedText("MenuCategoryMidi"), strings->getLocalizedText("MenuCategoryOption")};
}

juce::PopupMenu ApplicationMenuManager::getMenuForIndex(int topLevelMenuIndex, const juce::String&)
{
    juce::PopupMenu menu;
    // Only indexes 0 to 3 exist, matching the four names from getMenuBarNames; any other index
    // gets an empty menu.
    if (topLevelMenuIndex < 0 || topLevelMenuIndex > 3)
        return menu;

    // 0 in a list is a separator.
    static const std::vector<int> file{ui::fileNew,
                                       ui::fileOpen,
                                       ui::fileSave,
                                       ui::fileSaveAs,
                                       0,
                                       ui::fileLoadProgram,
                                       ui::fileSaveProgram,
                                       0,
                                       ui::fileLoadTuning,
                                       ui::fileSaveTuning,
                                       0,
                                       ui::fileImportTuningWindow,
                                       ui::fileExportTuning,
                                       0,
                                       ui::fileImportSysEx,
                                       ui::fileExportSysEx,
                                       0,
                                       ui::fileImportPresetFile};
    static const std::vector<int> edit{ui::editUndo,  ui::editRedo, 0, ui::editCut, ui::editCopy,
                                       ui::editPaste, ui::editClear};
    static const std::vector<int> midi{
        ui::midiReceiveLibrary, ui::midiWriteLibrary, ui::midiWriteChanges, ui::midiCompare, 0,
        ui::midiReceiveProgram, ui::midiWriteProgram};
    static const std::vector<int> option{ui::optionOpenPresetWindow,
                                         ui::optionOpenHistoryWindow,
                                         0,
                                         ui::optionPreferences,
                                         0,
                                         ui::optionAbout,
                                         0,
                                         ui::optionDeletePresetFile};

    // auto copies the chosen static list, so the inserts below never make the shared lists grow
    // from one call to the next.
    auto items = topLevelMenuIndex == 0   ? file
                 : topLevelMenuIndex == 1 ? edit
                 : topLevelMenuIndex == 2 ? midi
                                          : option;
    const auto* debugModes = application::DebugModeModel::getInstance();
    if (topLevelMenuIndex == 0)
    {
        // For example, in developer mode the File menu ends with separator, Save Preset,
        // separator, Exit; otherwise it ends with just separator, Exit.
        if (debugModes->isDeveloperMode())
            items.insert(items.end(), {0, ui::fileSavePreset});
        items.insert(items.end(), {0, ui::fileExit});
    }
    if (topLevelMenuIndex == 3 && debugModes->isDebugMode())
        items.insert(items.end(), {0, ui::optionDebugWindow});

    for (const auto command : items)
    {
        if (command == 0)
            menu.addSeparator();
        else
            menu.addCommandItem(&commandManager, command);
        // The Open Recent submenu goes right after the Open item.
        if (command == ui::fileOpen)
            addRecentLibraries(menu);
    }
    return menu;
}

void ApplicationMenuManager::addRecentLibraries(juce::PopupMenu& fileMenu)
{
    const auto files = application::RecentLibraries::get();
    // While a modal dialog shows, the submenu and all of its items are disabled.
    const auto idle = !ui::ModalDialogState::getInstance()->isModalDialogShowing();
    juce::PopupMenu recent;
    for (int i = 0; i < files.size(); ++i)
        // A file gone from disk stays listed, so the user sees what is missing.
        recent.addItem(firstRecentLibraryItem + i, files[i].getFullPathName(),
                       idle && files[i].existsAsFile());
    fileMenu.addSubMenu(base::StringTable::text("MenuFileOpenRecent"), recent, idle && !files.isEmpty());
}

void ApplicationMenuManager::menuItemSelected(int menuItemID, int)
{
    // The list is read again, and an index outside it, as when the list has changed since the menu
    // was built, is ignored.
    const auto files = application::RecentLibraries::get();
    const auto index = menuItemID - firstRecentLibraryItem;
    if (index >= 0 && index < files.size())
        FileDialogProcessor().openLibraryFile(files[index]);
}

} // namespace application
