#pragma once

#include "application/ApplicationMenuCommands.h"
#include "base/Singleton.h"
#include "data/SelectedProgramStatus.h"
#include "ui/ApplicationCommandsHook.h"
#include "ui/ModalDialogState.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace application
{

// The command manager listens to the desktop until it is deleted, so the
// desktop is made first: singletons go in reverse order of creation.
struct DesktopBeforeMenuManager
{
    DesktopBeforeMenuManager() { juce::Desktop::getInstance(); }
};

// The command manager with every application command, and the menu bar with
// the File, Edit, selvarine and Option menus. Menus and command-bound buttons
// refresh when the selection, the modal dialog state or the undo history change.
class ApplicationMenuManager : private DesktopBeforeMenuManager,
                               public base::Singleton<ApplicationMenuManager>,
                               public data::SelectedProgramStatusObserver,
                               public ui::ModalDialogStateObserver,
                               public juce::ChangeListener,
                               public juce::MenuBarModel,
                               public juce::DeletedAtShutdown,
                               public ui::ApplicationCommandsHook
{
public:
    ApplicationMenuManager();
    ~ApplicationMenuManager() override;

    juce::ApplicationCommandManager& getCommandManager() override { return commandManager; }
    juce::MenuBarModel& getMenuBarModel() override { return *this; }
    juce::ApplicationCommandTarget* getCommandTarget() override { return &commands; }

    juce::StringArray getMenuBarNames() override;
    juce::PopupMenu getMenuForIndex(int topLevelMenuIndex, const juce::String& menuName) override;
    // The items of the Open Recent menu, which are not commands.
    void menuItemSelected(int menuItemID, int topLevelMenuIndex) override;
    static constexpr int firstRecentLibraryItem = 0x10000;

    void selectedProgramStatusChanged() override { commandManager.commandStatusChanged(); }
    void modalDialogStateChanged() override { commandManager.commandStatusChanged(); }
    void changeListenerCallback(juce::ChangeBroadcaster*) override { commandManager.commandStatusChanged(); }

private:
    static void addRecentLibraries(juce::PopupMenu& fileMenu);

    juce::ApplicationCommandManager commandManager;
    ApplicationMenuCommands commands;
};

} // namespace application
