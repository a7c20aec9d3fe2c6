#pragma once

#include "ui/ApplicationCommandIds.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace application
{

// The 36 application commands: their texts, categories, shortcuts, when they
// are enabled, and what they do.
class ApplicationMenuCommands : public juce::ApplicationCommandTarget
{
public:
    // What the enabling rules look at.
    struct State
    {
        int numSelectedPrograms = 0;
        int selectedTab = 0;
        bool modalDialogShowing = false;
        bool canUndo = false;
        bool canRedo = false;

        static State current();
    };

    // The rule of the command table alone.
    static bool isEnabledByRule(int command, const State& state);

    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands(juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo(juce::CommandID command, juce::ApplicationCommandInfo& result) override;
    bool perform(const InvocationInfo& info) override;

private:
    static bool quit();
    static bool undo(bool redo);
    static bool clearSelectedPrograms();
    static bool chooseProgramTuning();
    static bool editPreferences();
    static bool showAbout();
    static bool showDebugWindow();
};

} // namespace application
