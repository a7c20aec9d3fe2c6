/*
 * Draws and wires the History window's text tables. setUp gives a table its columns and looks, and
 * the model's overrides hand row counts, painting, selection and drag requests to the callbacks
 * the owner fills in. Each override does nothing when its callback is unset: zero rows, no text,
 * or an empty description. Cells are drawn and measured in the same font, so widthFor matches what
 * paintCell needs.
 */
#include "ui/history/HistoryTableModel.h"

#include "base/StringTable.h"
#include "ui/DefaultLookAndFeel.h"
#include "ui/FontLibrary.h"

namespace ui
{

namespace
{
// The program list's row lines and text colours.
constexpr juce::uint32 darkRowColour = 0x44aaaaaa;
constexpr juce::uint32 lightRowColour = 0x99aaaaaa;
constexpr juce::uint32 textColour = 0xff808080;
constexpr juce::uint32 selectedTextColour = 0xffd3d3d3;

// The preset list's font, which the cells are drawn and measured in.
juce::Font cellFont()
{
    return FontLibrary::getInstance()->getFont("PresetListItemProgram");
}
} // namespace

void HistoryTableModel::setUp(juce::TableListBox& table, const std::vector<Column>& columns)
{
    auto& header = table.getHeader();
    // Column ids start at 1, and paintCell subtracts 1 again so that cellText counts from 0. A
    // width below the minimum is raised to it.
    for (size_t i = 0; i < columns.size(); ++i)
        header.addColumn(base::StringTable::text(columns[i].titleKey), static_cast<int>(i) + 1,
                         juce::jmax(columns[i].width, columns[i].minimumWidth), columns[i].minimumWidth, -1,
                         juce::TableHeaderComponent::visible | juce::TableHeaderComponent::resizable);
    header.setStretchToFitActive(true);
    header.setColour(juce::TableHeaderComponent::textColourId, juce::Colours::white);
    header.setColour(juce::TableHeaderComponent::backgroundColourId, juce::Colour(0xff111111));
    header.setColour(juce::TableHeaderComponent::highlightColourId, juce::Colour(0xff111111));
    table.setColour(juce::ListBox::backgroundColourId, juce::Colours::black);
    table.setHeaderHeight(24);
    // The row height follows the cell font, for example a 14-pixel font gives 22-pixel rows.
    table.setRowHeight(juce::roundToInt(cellFont().getHeight()) + 8);
}

int HistoryTableModel::widthFor(const juce::String& text)
{
    // paintCell's left margin of 8 and right one of 2, and a little air.
    return juce::roundToInt(FontLibrary::textWidth(cellFont(), text)) + 16;
}

void HistoryTableModel::paintRowBackground(juce::Graphics& g, int, int width, int height, bool selected)
{
    g.setColour(juce::Colour(DefaultLookAndFeel::isDarkScheme() ? darkRowColour : lightRowColour));
    // A selected row is filled. An unselected one gets only a one-pixel line along its bottom, in
    // the same colour.
    if (selected)
        g.fillAll();
    else
        g.fillRect(0, height - 1, width, 1);
}

void HistoryTableModel::paintCell(juce::Graphics& g, int row, int column, int width, int height,
                                  bool selected)
{
    if (!cellText)
        return;
    // The mark colour wins over the selection colour, so a marked row stays marked while it is
    // selected.
    const auto marked = isMarked && isMarked(row);
    g.setColour(juce::Colour(marked ? markColour : selected ? selectedTextColour : textColour));
    g.setFont(cellFont());
    // The text starts 8 pixels in and is 10 narrower, which leaves 2 at the right. Text that is
    // too long ends in an ellipsis.
    g.drawText(cellText(row, column - 1), 8, 0, width - 10, height, juce::Justification::centredLeft, true);
}

void HistoryTableModel::selectedRowsChanged(int)
{
    if (selectionChanged)
        selectionChanged();
}

juce::var HistoryTableModel::getDragSourceDescription(const juce::SparseSet<int>& rows)
{
    return dragDescription ? dragDescription(rows) : juce::var();
}

} // namespace ui
