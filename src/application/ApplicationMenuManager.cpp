#include "application/ApplicationMenuManager.h"

#include "application/DebugModeModel.h"
#include "application/FileDialogProcessor.h"
#include "application/RecentLibraries.h"
#include "base/CQJEResource.h"
#include "editing/ApplicationUndoManager.h"

namespace x58147_menu
{

ApplicationMenuManager::ApplicationMenuManager()
{
    commandManager.registerAllCommandsForTarget(&commands);
    commandManager.setFirstCommandTarget(&commands);
    setApplicationCommandManagerToWatch(&commandManager);
    ui::SelectedProgramStatus::getInstance()->addListener(this);
    ui::ModalDialogState::getInstance()->addListener(this);
    application::ApplicationUndoManager::getInstance()->addChangeListener(this);
    install(this);
}

ApplicationMenuManager::~ApplicationMenuManager()
{
    uninstall(this);
    if (auto* undoManager = application::ApplicationUndoManager::getInstanceWithoutCreating())
        undoManager->removeChangeListener(this);
    if (auto* state = ui::ModalDialogState::getInstanceWithoutCreating())
        state->removeListener(this);
    if (auto* selection = ui::SelectedProgramStatus::getInstanceWithoutCreating())
        selection->removeListener(this);
    setApplicationCommandManagerToWatch(nullptr);
    commandManager.setFirstCommandTarget(nullptr);
}

juce::StringArray ApplicationMenuManager::getMenuBarNames()
{
    const auto* strings = CQJEResource::getInstance();
    return {strings->getLocalizedText("MenuCategoryFile"), strings->getLocalizedText("MenuCategoryEdit"),
            strings->getLocalizedText("MenuCategoryMidi"), strings->getLocalizedText("MenuCategoryOption")};
}

juce::PopupMenu ApplicationMenuManager::getMenuForIndex(int topLevelMenuIndex, const juce::String&)
{
    juce::PopupMenu menu;
    if (topLevelMenuIndex < 0 || topLevelMenuIndex > 3)
        return menu;

    // 0 in a list is a separator.
    static const std::vector<int> file{
        fileNew,          fileOpen, fileSave,        fileSaveAs,      0, fileLoadProgram,
        fileSaveProgram,  0,        fileLoadTuning,  fileSaveTuning,  0, fileImportTuningWindow,
        fileExportTuning, 0,        fileImportSysEx, fileExportSysEx, 0, fileImportPresetFile};
    static const std::vector<int> edit{editUndo, editRedo, 0, editCut, editCopy, editPaste, editClear};
    static const std::vector<int> midi{midiReceiveLibrary, midiWriteLibrary, midiWriteChanges, midiCompare, 0,
                                       midiReceiveProgram, midiWriteProgram};
    static const std::vector<int> option{
        optionOpenPresetWindow, optionOpenHistoryWindow, 0, optionPreferences, 0, optionAbout, 0,
        optionDeletePresetFile};

    auto items = topLevelMenuIndex == 0   ? file
                 : topLevelMenuIndex == 1 ? edit
                 : topLevelMenuIndex == 2 ? midi
                                          : option;
    const auto* debugModes = x58147_application::DebugModeModel::getInstance();
    if (topLevelMenuIndex == 0)
    {
        if (debugModes->isDeveloperMode())
            items.insert(items.end(), {0, fileSavePreset});
        items.insert(items.end(), {0, fileExit});
    }
    if (topLevelMenuIndex == 3 && debugModes->isDebugMode())
        items.insert(items.end(), {0, optionDebugWindow});

    for (const auto command : items)
    {
        if (command == 0)
            menu.addSeparator();
        else
            menu.addCommandItem(&commandManager, command);
        if (command == fileOpen)
            addRecentLibraries(menu);
    }
    return menu;
}

void ApplicationMenuManager::addRecentLibraries(juce::PopupMenu& fileMenu)
{
    const auto files = x58147_application::RecentLibraries::get();
    const auto idle = !ui::ModalDialogState::getInstance()->isModalDialogShowing();
    juce::PopupMenu recent;
    for (int i = 0; i < files.size(); ++i)
        // A file gone from disk stays listed, so the user sees what is missing.
        recent.addItem(firstRecentLibraryItem + i, files[i].getFullPathName(),
                       idle && files[i].existsAsFile());
    fileMenu.addSubMenu(CQJEResource::text("MenuFileOpenRecent"), recent, idle && !files.isEmpty());
}

void ApplicationMenuManager::menuItemSelected(int menuItemID, int)
{
    const auto files = x58147_application::RecentLibraries::get();
    const auto index = menuItemID - firstRecentLibraryItem;
    if (index >= 0 && index < files.size())
        x58147_application::FileDialogProcessor().openLibraryFile(files[index]);
}

} // namespace x58147_menu
