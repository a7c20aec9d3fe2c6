#pragma once

#include "ui/history/HistoryLibraryHook.h"

namespace application
{

// The History window's commands: opening the window from the menu, and its "Open as
// Library", installed for as long as the application lives.
class HistoryCommandProcessor : public ui::HistoryLibraryHook
{
public:
    HistoryCommandProcessor();
    ~HistoryCommandProcessor() override;

    // Brings the History window to the front, opening it first when it is closed.
    static bool openHistoryWindow();

    // After the question about placeholders, when the history does not know every record,
    // and the unsaved-changes question, as File > Open asks it, the library becomes a copy
    // of the given one, untitled and unmodified, with no undo history.
    void openAsLibrary(const data::LibraryData& library, const juce::String& placeholders) override;
};

} // namespace application
