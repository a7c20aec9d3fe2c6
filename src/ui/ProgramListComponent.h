#pragma once

#include "data/DataChangeBroadcaster.h"
#include "data/SelectedProgramStatus.h"
#include "ui/DraggableTableListBox.h"
#include "ui/ProgramListControllerInterface.h"
#include "ui/ProgramListViewInterface.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// The program list: one row per library program. Publishes its selection,
// makes a single selected program current, and turns drops into the controller's
// undo steps. Listens to the main window's tab bar for the program tab.
class ProgramListComponent : public juce::Component,
                             public juce::TableListBoxModel,
                             public juce::DragAndDropContainer,
                             public DraggableTableListBoxListener,
                             public data::DataChangeObserver,
                             public data::SelectedProgramStatusObserver,
                             public ProgramListViewListener,
                             public juce::ChangeListener
{
public:
    // Cell components start a drag after the mouse moved more than this (both directions summed).
    static constexpr int itemDragThreshold = 4;

    ProgramListComponent(ProgramListViewInterface& view, ProgramListControllerInterface& controller);
    ~ProgramListComponent() override;

    DraggableTableListBox& getTable() { return table; }

    void resized() override;

    int getNumRows() override;
    void paintRowBackground(juce::Graphics&, int row, int width, int height, bool selected) override;
    void paintCell(juce::Graphics&, int row, int columnId, int width, int height, bool selected) override;
    juce::Component* refreshComponentForCell(int row, int columnId, bool selected,
                                             juce::Component* existing) override;
    void selectedRowsChanged(int lastRowSelected) override;
    void cellClicked(int row, int columnId, const juce::MouseEvent&) override;
    juce::var getDragSourceDescription(const juce::SparseSet<int>& rows) override;

    void programsDropped(const std::vector<int>& programs, int insertionIndex, int row, bool copy) override;
    void presetsDropped(const std::vector<int>& codes, int row) override;
    void historyProgramsDropped(const std::vector<data::ProgramData>& programs, int row) override;

    void dataChanged() override;
    void selectedProgramStatusChanged() override;

    void programListItemMouseDown(int row, const juce::MouseEvent&) override;
    void programListItemMouseUp(int row, const juce::MouseEvent&) override;
    void programListItemMouseDrag(int row, const juce::MouseEvent&) override;

    // The main window's tab bar: showing tab 0 clears the current program.
    void changeListenerCallback(juce::ChangeBroadcaster*) override;

private:
    void takeSelectionFromStatus();
    void publishSelection();
    void selectRows(const std::vector<int>& rows);
    std::vector<int> getSelectedRowNumbers() const;

    ProgramListViewInterface& view;
    ProgramListControllerInterface& controller;
    DraggableTableListBox table{"ProgramList", this};
    int rowClickedWhileSelected = -1;
};

} // namespace ui
