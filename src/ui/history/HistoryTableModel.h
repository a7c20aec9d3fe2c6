#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

namespace ui
{

// A table of text cells for the History window: the owner fills in what each row says
// and hears of selections; rows it marks are drawn in the mark colour.
class HistoryTableModel : public juce::TableListBoxModel
{
public:
    struct Column
    {
        const char* titleKey;
        int width;
        // The table's stretching never makes the column narrower.
        int minimumWidth = 30;
    };

    // Wide enough for the text in a cell, with the cell's margins.
    static int widthFor(const juce::String& text);

    std::function<int()> numRows;
    // The text of a cell; columns count from 0.
    std::function<juce::String(int row, int column)> cellText;
    std::function<bool(int row)> isMarked;
    std::function<void()> selectionChanged;
    std::function<juce::var(const juce::SparseSet<int>& rows)> dragDescription;

    // Gives the table its columns, colours and row height.
    static void setUp(juce::TableListBox& table, const std::vector<Column>& columns);
    static constexpr juce::uint32 markColour = 0xffe07020;

    int getNumRows() override { return numRows ? numRows() : 0; }
    void paintRowBackground(juce::Graphics&, int row, int width, int height, bool selected) override;
    void paintCell(juce::Graphics&, int row, int column, int width, int height, bool selected) override;
    void selectedRowsChanged(int lastRowSelected) override;
    juce::var getDragSourceDescription(const juce::SparseSet<int>& rows) override;
};

} // namespace ui
