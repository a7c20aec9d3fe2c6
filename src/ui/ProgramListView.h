#pragma once

#include "data/LibraryData.h"
#include "ui/ProgramListItemMouseListener.h"
#include "ui/ProgramListViewInterface.h"

namespace ui
{

// The program list's seven columns: painted number and parameter cells, and
// name and microtuning cells whose components rename a program or set its tuning.
class ProgramListView : public ProgramListViewInterface,
                        public ProgramListItemMouseListener,
                        public juce::Label::Listener,
                        public juce::ComboBox::Listener
{
public:
    enum ColumnId
    {
        numberColumn = 1,
        nameColumn,
        voiceModeColumn,
        vco1WaveColumn,
        vco2WaveColumn,
        sliderAssignColumn,
        scaleSetColumn
    };

    static constexpr int numColumns = 7;
    static constexpr juce::uint32 darkRowColour = 0x44aaaaaa;
    static constexpr juce::uint32 lightRowColour = 0x99aaaaaa;

    explicit ProgramListView(data::LibraryData& library);

    int getNumRows() override { return data::LibraryData::numPrograms; }
    int getNumColumns() override { return numColumns; }
    juce::String getColumnTitle(int columnId) override;
    int getColumnWidth(int columnId) override;
    int getColumnMinimumWidth() override { return 20; }
    int getColumnFlags() override;
    void paintRowBackground(juce::Graphics&, int row, int width, int height, bool selected) override;
    void paintCell(juce::Graphics&, int row, int columnId, int width, int height, bool selected) override;
    juce::Component* refreshComponentForCell(int row, int columnId, bool selected,
                                             juce::Component* existing) override;

    // The height new and refreshed cell components take.
    void setRowHeight(int height) { rowHeight = height; }

    // The text of a painted cell.
    juce::String getCellText(int row, int columnId) const;

    // Renames the program as one "PasteProgramName" step (LibraryEdits::renameProgram).
    bool renameProgram(int row, const juce::String& text);
    // Sets the tuning of a combo box item id as one "PasteProgramTuning" step; false
    // when it is the program's tuning already.
    bool setProgramTuning(int row, int itemId);

    void itemMouseDown(int row, const juce::MouseEvent&) override;
    void itemMouseUp(int row, const juce::MouseEvent&) override;
    void itemMouseDrag(int row, const juce::MouseEvent&) override;

    void labelTextChanged(juce::Label*) override;
    void comboBoxChanged(juce::ComboBox*) override;

private:
    data::LibraryData& library;
    int rowHeight = 25;
};

} // namespace ui
