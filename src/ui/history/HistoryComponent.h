#pragma once

#include "data/DataChangeBroadcaster.h"
#include "ui/DefaultLookAndFeel.h"
#include "ui/ProgramListLookAndFeel.h"
#include "ui/history/HistoryBrowser.h"
#include "ui/history/HistoryTableModel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// The History window's content. Above, a search box; on the left the entries newest
// first, or while a text is searched the programs found; on the right the programs of
// the chosen entry, those differing from the library marked. Choosing a program (or a
// found one) makes it current, so it sounds; programs are dragged from here into the
// program list; "Open as Library" opens the chosen entry's state. New entries of the
// recorder and of other processes appear within a second.
class HistoryComponent : public juce::Component,
                         public juce::DragAndDropContainer,
                         public data::DataChangeObserver,
                         private juce::MultiTimer
{
public:
    static constexpr int pollIntervalMs = 1000;
    static constexpr int searchDelayMs = 200;

    explicit HistoryComponent(const juce::File& databaseFile);
    ~HistoryComponent() override;

    HistoryBrowser& getBrowser() { return browser; }
    juce::TextEditor& getSearchBox() { return searchBox; }
    juce::TableListBox& getEntryTable() { return entryTable; }
    juce::TableListBox& getHitTable() { return hitTable; }
    juce::TableListBox& getProgramTable() { return programTable; }
    juce::TextButton& getOpenButton() { return openButton; }
    juce::TextButton& getMoreButton() { return moreButton; }
    const juce::Label& getStatusLabel() const { return statusLabel; }

    // "programs 2-200, user scales 1-6, ...": the records a state does not know, in the
    // user's language; empty when it knows them all.
    static juce::String describeUnknown(const file::HistoryState& state);
    // "Received (library)", "Written (programs 2, 5, user scales 1)": what brought the entry and
    // what it covered, in the user's language.
    static juce::String describeEntry(const file::EntrySummary& entry);

    // Reads the entries again, keeping the chosen entry.
    void refreshEntries();
    // Searches for the search box's text now rather than after the typing pause.
    void searchNow();

    void paint(juce::Graphics&) override;
    void resized() override;
    void dataChanged() override;

private:
    void timerCallback(int timerId) override;
    // Wide enough for a whole time in the list's font.
    static int timeColumnWidth();
    void setUpEntryTable();
    void setUpHitTable();
    void setUpProgramTable();
    void entryChosen();
    void hitChosen();
    void programChosen();
    // Shows the entry's programs; 0 shows none.
    void showEntry(std::int64_t id);
    // Highlights the chosen entry's row in the list, scrolled into view when asked (a refresh
    // leaves the list where the user scrolled it); false when it is not listed.
    bool selectChosenEntryRow(bool scrollToIt = false);
    void openChosenEntry();
    void showMoreHits();
    void updateStatus();
    // The program slot shown in the program table's row, or -1.
    int slotAt(int row) const;
    juce::var dragPrograms(const std::vector<data::ProgramData>& programs) const;

    HistoryBrowser browser;
    DefaultLookAndFeel lookAndFeel;
    ProgramListLookAndFeel tableLookAndFeel;
    juce::Label searchLabel;
    juce::TextEditor searchBox;
    HistoryTableModel entryModel, hitModel, programModel;
    juce::TableListBox entryTable{"HistoryEntries", &entryModel};
    juce::TableListBox hitTable{"HistoryHits", &hitModel};
    juce::TableListBox programTable{"HistoryPrograms", &programModel};
    juce::Label statusLabel;
    juce::TextButton openButton;
    juce::TextButton moreButton;
    // Set while the component itself selects rows, so nothing is auditioned twice.
    bool selectingQuietly = false;
};

} // namespace ui
