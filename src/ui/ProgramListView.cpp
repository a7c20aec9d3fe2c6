/*
 * Implements the program list's table model. A fixed column table gives each column id its header
 * title key, starting width and font key. The number column and the four parameter columns are
 * painted as text. The name and scale-set columns get a wrapper component that shows a label or a
 * combo box. Edits made in those components come back through the label and combo box listener
 * callbacks, which read the row from the wrapper parent and pass the change to the library edits.
 * Mouse events from the wrappers are forwarded to the view's listeners.
 */
#include "ui/ProgramListView.h"

#include "base/StringTable.h"
#include "data/ProgramParameterDescriptor.h"
#include "editing/LibraryEdits.h"
#include "ui/DefaultLookAndFeel.h"
#include "ui/FontLibrary.h"
#include "ui/ProgramListItemComponentWrapper.h"

namespace ui
{

namespace
{

// Settings for one column: the string table key of its header title, its starting width in pixels,
// and the font library key for its painted cells.
struct Column
{
    const char* titleKey;
    int width;
    const char* fontKey;
};

// Indexed by column id minus one, so the order must follow the ColumnId enum, from numberColumn
// (1) to scaleSetColumn (7); more entries than numColumns would not compile.
const Column columns[ProgramListView::numColumns] = {
    {"ProgramListColumnNumber", 48, "ProgramListNumber"},
    {"ProgramListColumnProgramName", 195, "ProgramListName"},
    {"ProgramListColumnVoiceMode", 75, "ProgramListVoiceMode"},
    {"ProgramListColumnVco1Wave", 75, "ProgramListVco1Wave"},
    {"ProgramListColumnVco2Wave", 75, "ProgramListVco2Wave"},
    {"ProgramListColumnSliderAssign", 150, "ProgramListSliderAssign"},
    {"ProgramListColumnScaleSet", 180, "ProgramListScaleSet"},
};

const Column* columnOf(int columnId)
{
    // Ids 1 to numColumns map to entries, so id 3 gives columns[2], the voice mode entry; ids 0 or
    // 8 give nullptr, which every caller treats as an unknown column.
    return columnId >= 1 && columnId <= ProgramListView::numColumns ? &columns[columnId - 1] : nullptr;
}

// Only the four parameter columns have a descriptor; number, name and scale set give nullptr, so
// getCellText returns empty text for the two columns drawn by components.
const data::ProgramParameterDescriptor* descriptorOf(int columnId)
{
    using Descriptor = data::ProgramParameterDescriptor;
    switch (columnId)
    {
    case ProgramListView::voiceModeColumn:
        return &Descriptor::voiceMode();
    case ProgramListView::vco1WaveColumn:
        return &Descriptor::vco1Wave();
    case ProgramListView::vco2WaveColumn:
        return &Descriptor::vco2Wave();
    case ProgramListView::sliderAssignColumn:
        return &Descriptor::sliderAssign();
    default:
        return nullptr;
    }
}

} // namespace

ProgramListView::ProgramListView(data::LibraryData& library) : library(library) {}

juce::String ProgramListView::getColumnTitle(int columnId)
{
    const auto* column = columnOf(columnId);
    // An unknown id gets an empty title.
    return column != nullptr ? base::StringTable::text(column->titleKey) : juce::String();
}

int ProgramListView::getColumnWidth(int columnId)
{
    const auto* column = columnOf(columnId);
    // An unknown id falls back to 100 pixels.
    return column != nullptr ? column->width : 100;
}

int ProgramListView::getColumnFlags()
{
    // Only these two flags are set, so the header offers neither sorting nor column dragging.
    return juce::TableHeaderComponent::visible | juce::TableHeaderComponent::resizable;
}

void ProgramListView::paintRowBackground(juce::Graphics& g, int, int width, int height, bool selected)
{
    g.setColour(juce::Colour(DefaultLookAndFeel::isDarkScheme() ? darkRowColour : lightRowColour));
    // A selected row is filled wholly; any other row gets only a one-pixel line along its bottom
    // as a separator, in the scheme's translucent grey.
    if (selected)
        g.fillAll();
    else
        g.fillRect(0, height - 1, width, 1);
}

void ProgramListView::paintCell(juce::Graphics& g, int row, int columnId, int width, int height,
                                bool selected)
{
    const auto* column = columnOf(columnId);
    if (column == nullptr)
        return;
    g.setColour(juce::Colour(selected ? 0xffd3d3d3 : 0xff808080));
    g.setFont(FontLibrary::getInstance()->getFont(column->fontKey));
    // The text is inset 12 pixels and the width is reduced to match; with ellipses off, a long
    // text is simply cut.
    g.drawText(getCellText(row, columnId), 12, 0, width - 12, height, juce::Justification::centredLeft,
               false);
}

juce::String ProgramListView::getCellText(int row, int columnId) const
{
    // Rows are zero-based, so row 0 shows "1".
    if (columnId == numberColumn)
        return juce::String(row + 1);
    const auto* descriptor = descriptorOf(columnId);
    return descriptor != nullptr ? descriptor->getText(library.getProgram(row)) : juce::String();
}

juce::Component* ProgramListView::refreshComponentForCell(int row, int columnId, bool selected,
                                                          juce::Component* existing)
{
    // Only the name and scale-set cells have components. For any other column an existing
    // component is deleted and nullptr returned, so the cell is painted instead.
    if (columnId != nameColumn && columnId != scaleSetColumn)
    {
        delete existing;
        return nullptr;
    }
    // An existing wrapper is reused. Anything else is deleted and replaced, and listeners are
    // added only when the wrapper is created, so a reused wrapper is never registered twice.
    auto* wrapper = dynamic_cast<ProgramListItemComponentWrapper*>(existing);
    if (wrapper == nullptr)
    {
        delete existing;
        wrapper = new ProgramListItemComponentWrapper(*this);
        wrapper->getLabel().addListener(this);
        wrapper->getComboBox().addListener(this);
    }
    // The contents are refreshed on every call, so a reused wrapper shows the new row's data and
    // selection.
    const auto& program = library.getProgram(row);
    if (columnId == nameColumn)
        wrapper->showLabel(row, selected, FontLibrary::printable(program.getProgramName()),
                           FontLibrary::getInstance()->getFont("ProgramListName"), rowHeight);
    else
        wrapper->showComboBox(row, selected, program.getTuningIndex(), DefaultLookAndFeel::isDarkScheme(),
                              rowHeight);
    // The table takes ownership and passes it back as `existing` on later calls.
    return wrapper;
}

bool ProgramListView::renameProgram(int row, const juce::String& text)
{
    return editing::LibraryEdits::renameProgram(row, text);
}

bool ProgramListView::setProgramTuning(int row, int itemId)
{
    // The combo box item id is converted to the raw tuning value before it is stored.
    return editing::LibraryEdits::setProgramTuning(row, ProgramListItemComboBox::itemIdToRawValue(itemId));
}

void ProgramListView::itemMouseDown(int row, const juce::MouseEvent& e)
{
    // Each listener gets the same row and event; the two calls below follow the same pattern.
    callListeners([&](ProgramListViewListener& l) { l.programListItemMouseDown(row, e); });
}

void ProgramListView::itemMouseUp(int row, const juce::MouseEvent& e)
{
    callListeners([&](ProgramListViewListener& l) { l.programListItemMouseUp(row, e); });
}

void ProgramListView::itemMouseDrag(int row, const juce::MouseEvent& e)
{
    callListeners([&](ProgramListViewListener& l) { l.programListItemMouseDrag(row, e); });
}

void ProgramListView::labelTextChanged(juce::Label* label)
{
    // Only labels whose direct parent is a wrapper are handled; any other label is ignored.
    auto* wrapper = dynamic_cast<ProgramListItemComponentWrapper*>(label->getParentComponent());
    if (wrapper == nullptr)
        return;
    const auto row = wrapper->getRow();
    // The rename result is not checked: the label is reset below either way.
    renameProgram(row, label->getText());
    // At once what was stored (cleaned, cut to the name's length), not what was typed.
    label->setText(FontLibrary::printable(library.getProgram(row).getProgramName()),
                   juce::dontSendNotification);
}

void ProgramListView::comboBoxChanged(juce::ComboBox* comboBox)
{
    // The selected id is converted to a tuning value inside setProgramTuning.
    if (auto* wrapper = dynamic_cast<ProgramListItemComponentWrapper*>(comboBox->getParentComponent()))
        setProgramTuning(wrapper->getRow(), comboBox->getSelectedId());
}

} // namespace ui
