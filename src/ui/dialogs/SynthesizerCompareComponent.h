#pragma once

#include "file/history/HistoryDatabase.h"
#include "file/history/LibraryChanges.h"
#include "ui/dialogs/DialogContentComponent.h"

namespace ui
{

// "Compare with Synthesizer": each record in which the library and the
// synthesizer differ, slot by slot, with program names, the first differing
// entry of a tuning and the favorites on both sides. The selected records whose
// synthesizer side is known can be taken from it (one undo step); "Write
// Changes" ends with 2, Close with 0.
class SynthesizerCompareComponent : public DialogContentComponent, private juce::ListBoxModel
{
public:
    static constexpr int resultWriteChanges = 2;

    explicit SynthesizerCompareComponent(const file::HistoryState& synthesizer);

    juce::ListBox& getList() { return list; }
    juce::TextButton& getTakeButton() { return takeButton; }
    juce::TextButton& getWriteButton() { return writeButton; }
    // Slot, library side and synthesizer side of a row.
    juce::StringArray getRowTexts(int row) const;
    int getRowCount() const { return static_cast<int>(rows.size()); }

    void paint(juce::Graphics&) override;

private:
    struct Row
    {
        enum Kind
        {
            program,
            scale,
            octave,
            favorites
        } kind;
        int slot;
    };

    void refresh();
    void takeSelected();
    bool isKnown(const Row& row) const;
    // The library with the selected known records of the synthesizer put in; null when none is selected.
    std::unique_ptr<data::LibraryData> libraryWithSelectionTaken() const;

    int getNumRows() override { return getRowCount(); }
    void paintListBoxItem(int row, juce::Graphics&, int width, int height, bool selected) override;
    void selectedRowsChanged(int) override;

    const file::HistoryState& synthesizer;
    std::vector<Row> rows;
    juce::Label header;
    juce::ListBox list;
    juce::TextButton takeButton;
    juce::TextButton writeButton;
    juce::TextButton closeButton;
};

} // namespace ui
