/*
 * Connects a table list box to a view that paints the rows and a controller that turns selections
 * and drops into current-program changes and library edits. The selection is kept in step with the
 * shared SelectedProgramStatus in both directions. takeSelectionFromStatus copies the status into
 * the table without notification, and publishSelection writes the table's rows back. Cell mouse
 * events arrive with their row through programListItemMouseDown, Up and Drag. Drops become target
 * maps for the controller, after which the affected rows are selected and made current.
 */
#include "ui/ProgramListComponent.h"

#include "data/TuningEditStatus.h"
#include "editing/DragInsertOrder.h"
#include "ui/DragCopyPreset.h"
#include "ui/DragCopyTarget.h"
#include "ui/ProgramListDragItem.h"

#include <cstdlib>
#include <numeric>

namespace ui
{

ProgramListComponent::ProgramListComponent(ProgramListViewInterface& view,
                                           ProgramListControllerInterface& controller)
    : view(view), controller(controller)
{
    setName("ProgramListComponent");
    auto& header = table.getHeader();
    // Column ids start at 1 because a JUCE table header reserves id 0 to mean no column.
    for (int id = 1; id <= view.getNumColumns(); ++id)
        header.addColumn(view.getColumnTitle(id), id, view.getColumnWidth(id), view.getColumnMinimumWidth(),
                         -1, view.getColumnFlags());
    header.setPopupMenuActive(false);
    table.setMultipleSelectionEnabled(true);
    table.setDropListener(this);
    addAndMakeVisible(table);
    setSize(600, 400);
    // Runs before the listeners are registered and without notification, so building the component
    // does not publish a selection back.
    takeSelectionFromStatus();
    view.addListener(this);
    data::DataChangeBroadcaster::getInstance()->addListener(this);
    data::SelectedProgramStatus::getInstance()->addListener(this);
}

ProgramListComponent::~ProgramListComponent()
{
    view.removeListener(this);
    // The WithoutCreating lookups avoid recreating a singleton that may already be gone at
    // shutdown.
    if (auto* broadcaster = data::DataChangeBroadcaster::getInstanceWithoutCreating())
        broadcaster->removeListener(this);
    if (auto* status = data::SelectedProgramStatus::getInstanceWithoutCreating())
        status->removeListener(this);
}

void ProgramListComponent::resized()
{
    table.setBounds(getLocalBounds());
}

int ProgramListComponent::getNumRows()
{
    return view.getNumRows();
}

void ProgramListComponent::paintRowBackground(juce::Graphics& g, int row, int width, int height,
                                              bool selected)
{
    view.paintRowBackground(g, row, width, height, selected);
    // Drawn after the view's background so the drop line sits on top of it.
    table.paintDropIndicator(g, row, width, height);
}

void ProgramListComponent::paintCell(juce::Graphics& g, int row, int columnId, int width, int height,
                                     bool selected)
{
    view.paintCell(g, row, columnId, width, height, selected);
}

juce::Component* ProgramListComponent::refreshComponentForCell(int row, int columnId, bool selected,
                                                               juce::Component* existing)
{
    return view.refreshComponentForCell(row, columnId, selected, existing);
}

void ProgramListComponent::selectedRowsChanged(int)
{
    // Publish first: updateCurrentProgram reads the selection from SelectedProgramStatus, not from
    // the table.
    publishSelection();
    controller.updateCurrentProgram();
}

juce::var ProgramListComponent::getDragSourceDescription(const juce::SparseSet<int>& rows)
{
    std::vector<int> numbers;
    for (int i = 0; i < rows.size(); ++i)
        numbers.push_back(rows[i]);
    return ProgramListDragItem::create(numbers);
}

void ProgramListComponent::programsDropped(const std::vector<int>& programs, int insertionIndex, int row,
                                           bool copy)
{
    const auto numRows = view.getNumRows();
    // A copy needs a row to land on, and a move needs a gap between rows. A negative row or
    // insertion index means there is none, so the drop is ignored.
    if (copy)
    {
        if (row < 0)
            return;
        const DragCopyTarget target(row, programs, numRows);
        controller.copyPrograms(target.getTargetToSource());
        selectRows(target.getTargetRows());
    }
    else if (insertionIndex >= 0)
    {
        const editing::DragInsertOrder order(insertionIndex, programs, numRows);
        controller.insertPrograms(order.getOrder());
        selectRows(order.getNewRows());
    }
}

void ProgramListComponent::presetsDropped(const std::vector<int>& codes, int row)
{
    if (row < 0)
        return;
    const DragCopyPreset target(row, codes, view.getNumRows());
    controller.copyPresetPrograms(target.getTargetToCode());
    selectRows(target.getTargetRows());
}

void ProgramListComponent::historyProgramsDropped(const std::vector<data::ProgramData>& programs, int row)
{
    if (row < 0)
        return;
    // History programs have no codes. Their positions 0..n-1 are passed to DragCopyPreset as codes
    // to get the same target layout, and each returned code indexes back into programs. For
    // example, three programs give codes {0, 1, 2}.
    std::vector<int> indices(programs.size());
    std::iota(indices.begin(), indices.end(), 0);
    const DragCopyPreset target(row, indices, view.getNumRows());
    std::map<int, data::ProgramData> targetToProgram;
    for (const auto& [targetRow, index] : target.getTargetToCode())
        targetToProgram.emplace(targetRow, programs[static_cast<size_t>(index)]);
    controller.copyHistoryPrograms(targetToProgram);
    selectRows(target.getTargetRows());
}

void ProgramListComponent::dataChanged()
{
    // updateContent refreshes the row count and cell components before the repaint.
    table.updateContent();
    table.repaint();
}

void ProgramListComponent::selectedProgramStatusChanged()
{
    takeSelectionFromStatus();
}

void ProgramListComponent::programListItemMouseDown(int row, const juce::MouseEvent& e)
{
    rowClickedWhileSelected = -1;
    // A press on a row that is already selected leaves the selection alone, so a drag can still
    // carry every selected row. Narrowing to the clicked row waits for mouse-up.
    if (table.isRowSelected(row))
        rowClickedWhileSelected = row;
    else
        table.selectRowsBasedOnModifierKeys(row, e.mods, false);
}

void ProgramListComponent::programListItemMouseUp(int row, const juce::MouseEvent& e)
{
    // Only a real click on the same row narrows the selection. After a drag, the mouse-up finds -1
    // here.
    if (rowClickedWhileSelected == row && e.mouseWasClicked())
        table.selectRowsBasedOnModifierKeys(row, e.mods, true);
    rowClickedWhileSelected = -1;
    // A drag that ends here does not make any program current.
    if (e.mouseWasClicked())
        controller.updateCurrentProgram();
}

void ProgramListComponent::cellClicked(int, int, const juce::MouseEvent&)
{
    // A click that leaves the selection as it was still makes its one row current: after a visit
    // to the other tab the row shows selected while nothing is current.
    controller.updateCurrentProgram();
}

void ProgramListComponent::programListItemMouseDrag(int row, const juce::MouseEvent& e)
{
    auto* rowComponent = table.getComponentForRowNumber(row);
    const auto offset = e.getOffsetFromDragStart();
    // The movement is measured as |x| + |y|. An offset of (3,1) sums to 4 and starts nothing,
    // while (3,2) starts a drag. Rows without a component, and drags already running, are also
    // skipped.
    if (isDragAndDropActive() || rowComponent == nullptr ||
        std::abs(offset.x) + std::abs(offset.y) <= itemDragThreshold)
        return;
    // Clearing this stops the coming mouse-up from collapsing the selection to the dragged row.
    rowClickedWhileSelected = -1;
    const auto snapshot = rowComponent->createComponentSnapshot(rowComponent->getLocalBounds(), true, 1.0f);
    // The drag carries all selected rows. The image shows only the row under the mouse.
    startDragging(ProgramListDragItem::create(getSelectedRowNumbers()), &table,
                  juce::ScaledImage(snapshot, 1.0), false, nullptr, &e.source);
}

void ProgramListComponent::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    auto* bar = dynamic_cast<juce::TabbedButtonBar*>(source);
    // Other broadcasters and other tabs are ignored.
    if (bar == nullptr || bar->getCurrentTabIndex() != 0)
        return;
    data::TuningEditStatus::getInstance()->setTransmissionPaused(true);
    // Re-reads the status and publishes it again, which drops any program numbers outside the
    // table, before clearing the current program.
    takeSelectionFromStatus();
    publishSelection();
    controller.clearCurrentProgram();
}

void ProgramListComponent::takeSelectionFromStatus()
{
    juce::SparseSet<int> rows;
    for (const auto program : data::SelectedProgramStatus::getInstance()->getSelectedPrograms())
        if (program >= 0 && program < view.getNumRows())
            rows.addRange({program, program + 1});
    // No notification, so selectedRowsChanged does not republish what was just read.
    table.setSelectedRows(rows, juce::dontSendNotification);
}

void ProgramListComponent::publishSelection()
{
    data::SelectedProgramStatus::getInstance()->setSelectedPrograms(getSelectedRowNumbers());
}

void ProgramListComponent::selectRows(const std::vector<int>& rows)
{
    juce::SparseSet<int> set;
    for (const auto row : rows)
        set.addRange({row, row + 1});
    table.setSelectedRows(set);
    // A drop onto the rows already selected changes no selection, yet its one row becomes
    // current as well: the display would go on showing what was current before, or "Prog ---".
    publishSelection();
    controller.updateCurrentProgram();
}

std::vector<int> ProgramListComponent::getSelectedRowNumbers() const
{
    std::vector<int> rows;
    // SparseSet yields its rows in ascending order, which is the order ProgramListDragItem
    // expects.
    const auto selected = table.getSelectedRows();
    for (int i = 0; i < selected.size(); ++i)
        rows.push_back(selected[i]);
    return rows;
}

} // namespace ui
