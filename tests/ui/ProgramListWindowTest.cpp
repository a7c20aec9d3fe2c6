/*
 * Drives the program list of the main window through the real window and its message loop. The
 * fixture names the library's programs, opens the main window and finds the list's table. Each
 * test then selects rows, feeds mouse and key events to the window's peer, or calls the table's
 * drag-and-drop hooks directly. It then checks the library, the selection status, the current
 * program, the header display and the undo manager. All mouse helpers share one timestamp, so
 * presses are spaced like real input. Many effects arrive through the message loop, so tests pump
 * it or poll with pumpUntil before asserting.
 */
#include "application/ApplicationMenuManager.h"
#include "application/MainWindowFixture.h"
#include "application/PreferencesDataUpdater.h"
#include "base/PreferencesData.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/SelectedProgramStatus.h"
#include "data/TuningEditStatus.h"
#include "editing/ApplicationUndoManager.h"
#include "midi/device/MidiDeviceManager.h"
#include "ui/FavoriteDisplayComponent.h"
#include "ui/FontLibrary.h"
#include "ui/MainComponent.h"
#include "ui/MainWindowManager.h"
#include "ui/ProgramListDragItem.h"
#include "ui/ProgramListItemComponentWrapper.h"
#include "ui/ProgramPaneComponent.h"

#include <gtest/gtest.h>

namespace
{

// Fixture whose helpers need SetUp to have run: window, main, pane and list stay null when the
// base fixture skips the test.
class ProgramListWindowTest : public test_support::MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // A skip in SetUp leaves every pointer null; gtest then does not run the test body.
        if (IsSkipped())
            return;
        // Each of the 200 programs gets the name P<number>, so a test can tell which program sits
        // in a row after a move, e.g. row 1 reading P5 after a drag.
        for (int i = 0; i < 200; ++i)
            library().getProgram(i).setProgramName("P" + juce::String(i));
        // The menu manager singleton is brought into being before the main window is created.
        application::ApplicationMenuManager::getInstance();
        ui::MainWindowManager::getInstance()->createMainWindow();
        window = ui::MainWindowManager::getInstance()->getMainWindow();
        // Bringing the window to the front with focus lets key presses sent to its peer reach the
        // focused component.
        window->toFront(true);
        main = window->getMainComponent();
        pane = main->getProgramPane();
        list = &pane->getLeftPane().getProgramList();
        // Lets layout and cell components settle before a test reads positions from them.
        test_support::pumpMessages();
    }

    static data::LibraryData& library() { return data::DataCenter::getInstance()->getLibraryData(); }
    // Trailing spaces are dropped, so names compare as plain strings such as "P3".
    static juce::String name(int program) { return library().getProgram(program).getProgramName().trimEnd(); }
    ui::DraggableTableListBox& table() { return list->getTable(); }

    // The centre of a cell, in the window's coordinates.
    juce::Point<float> cellCentre(int row, int columnId)
    {
        // x is the centre of the visible column with this ID, found through its index among the
        // visible columns.
        const auto x = table()
                           .getHeader()
                           .getColumnPosition(table().getHeader().getIndexOfColumnId(columnId, true))
                           .getCentreX();
        // y counts the header, the rows above and half a row, less the scroll offset. For example,
        // row 3 with a 28-pixel header, 25-pixel rows and no scroll gives 28 + 75 + 12 = 115.
        const auto y = table().getHeaderHeight() + row * table().getRowHeight() + table().getRowHeight() / 2 -
                       table().getViewport()->getViewPositionY();
        // Converted from table to window coordinates, because mouse events are fed to the window's
        // peer.
        return window->getLocalPoint(&table(), juce::Point<int>(x, y)).toFloat();
    }

    // One mouse event sent straight to the peer. With down true the left button is held, so a run
    // of down events is a drag and a down after an up is a press.
    void mouse(juce::Point<float> position, bool down)
    {
        // Every event is 30 ms after the last. A test can add to time itself to keep two clicks
        // from counting as a double click.
        time += 30;
        window->getPeer()->handleMouseEvent(
            juce::MouseInputSource::InputSourceType::mouse, position,
            down ? juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier) : juce::ModifierKeys(),
            juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation, time);
        // Five turns of the loop let handlers and queued updates run before the next event.
        test_support::pumpMessages(5);
    }

    // A move with no buttons comes first, so the component under the pointer sees the pointer
    // arrive before the press and release.
    void click(juce::Point<float> position)
    {
        mouse(position, false);
        mouse(position, true);
        mouse(position, false);
    }

    ui::MainAppWindow* window = nullptr;
    ui::MainComponent* main = nullptr;
    ui::ProgramPaneComponent* pane = nullptr;
    ui::ProgramListComponent* list = nullptr;
    // Starts at the wall clock and only grows, so event times stay in order.
    juce::int64 time = juce::Time::currentTimeMillis();
};

TEST_F(ProgramListWindowTest, ColumnsRowsAndCellComponents)
{
    auto& header = table().getHeader();
    ASSERT_EQ(7, header.getNumColumns(true));
    // Expected widths, indexed by column ID minus one: ID 1 is 48 wide and ID 7 is 180.
    const int widths[] = {48, 195, 75, 75, 75, 150, 180};
    for (int id = 1; id <= 7; ++id)
        EXPECT_EQ(widths[id - 1], header.getColumnWidth(id)) << id;
    EXPECT_EQ("NAME", header.getColumnName(2));
    EXPECT_EQ(200, table().getNumRows());
    EXPECT_EQ(28, table().getHeaderHeight());
    EXPECT_EQ(25, table().getRowHeight());
    // Column 1 holds no item wrapper, while the name column (ID 2) does.
    EXPECT_EQ(nullptr, dynamic_cast<ui::ProgramListItemComponentWrapper*>(table().getCellComponent(1, 0)));
    // Row 3 of the name column shows program 3's name in the wrapper's label.
    auto* wrapper = dynamic_cast<ui::ProgramListItemComponentWrapper*>(table().getCellComponent(2, 3));
    ASSERT_NE(nullptr, wrapper);
    EXPECT_EQ("P3", wrapper->getLabel().getText().trimEnd());

    // Scrolling reuses the cell components rather than making new ones.
    table().scrollToEnsureRowIsOnscreen(199);
    test_support::pumpMessages();
    // After scrolling to the end, the last row has a wrapper showing P199.
    auto* last = dynamic_cast<ui::ProgramListItemComponentWrapper*>(table().getCellComponent(2, 199));
    ASSERT_NE(nullptr, last);
    EXPECT_EQ("P199", last->getLabel().getText().trimEnd());
    // Row 3 is off screen now and has no row component.
    EXPECT_EQ(nullptr, table().getComponentForRowNumber(3));
}

TEST_F(ProgramListWindowTest, MicrotuningPopupTakesTheSchemeInUseWhenItOpens)
{
    // Column 7 of row 0 holds a wrapper whose combo box is checked here.
    auto* wrapper = dynamic_cast<ui::ProgramListItemComponentWrapper*>(table().getCellComponent(7, 0));
    ASSERT_NE(nullptr, wrapper);
    auto& box = wrapper->getComboBox();
    // Reads the popup background the box's look-and-feel would give, which changes with the member
    // code.
    const auto popupBackground = [&]
    { return box.getLookAndFeel().findColour(juce::PopupMenu::backgroundColourId); };
    // Under the default member code the popup background is white.
    EXPECT_EQ(juce::Colours::white, popupBackground());
    // With member code 8 set, opening the popup gives the box's look-and-feel the background
    // 0xff333333.
    midi::MidiDeviceManager::getInstance()->setMemberCode(8);
    box.showPopup();
    EXPECT_EQ(juce::Colour(0xff333333), popupBackground());
    box.hidePopup();
    // Puts the member code back to -1, because the device manager singleton keeps it for later
    // tests.
    midi::MidiDeviceManager::getInstance()->setMemberCode(-1);
}

TEST_F(ProgramListWindowTest, RowHeightPreferenceSetsRowsAndListFonts)
{
    // The preference holds the row height, here 30 pixels.
    base::PreferencesData::getInstance()->setInt(base::keys::programListHeight, 30);
    application::PreferencesDataUpdater().applyListFontSize();
    // The new height reaches the table through the message loop, so the test polls for it.
    EXPECT_TRUE(test_support::pumpUntil([&] { return table().getRowHeight() == 30; }));
    // Both list fonts are 18 high for a 30-pixel row.
    EXPECT_EQ(18.0f, ui::FontLibrary::getInstance()->getFont("ProgramListName").getHeight());
    EXPECT_EQ(18.0f, ui::FontLibrary::getInstance()->getFont("ProgramListScaleSet").getHeight());
}

TEST_F(ProgramListWindowTest, OneSelectedRowIsTheCurrentProgramUntilTheProgramTabIsShownAgain)
{
    auto* current = data::CurrentProgramData::getInstance();
    const auto& display = main->getHeader().getDisplay();
    // A single selected row becomes both the whole selection and the current program.
    table().selectRow(6);
    EXPECT_EQ((std::vector<int>{6}), data::SelectedProgramStatus::getInstance()->getSelectedPrograms());
    EXPECT_EQ(6, current->getProgramNumber());
    // The header display counts from 1, so program 6 shows as "Prog 007".
    EXPECT_TRUE(test_support::pumpUntil([&] { return display.getFirstLine() == "    Prog 007"; }));

    // With deselectOthersFirst false, row 8 joins row 6. With two rows selected, no program is
    // current.
    table().selectRow(8, false, false);
    EXPECT_EQ((std::vector<int>{6, 8}), data::SelectedProgramStatus::getInstance()->getSelectedPrograms());
    EXPECT_EQ(data::CurrentProgramData::noProgram, current->getMode());

    // Selecting row 9 alone makes it current again.
    table().selectRow(9);
    EXPECT_EQ(9, current->getProgramNumber());
    // Transmission is unpaused first, so the check after the tab visit shows that the visit paused
    // it.
    data::TuningEditStatus::getInstance()->setTransmissionPaused(false);
    // A visit to the second tab and back.
    main->getTabs().setCurrentTabIndex(1);
    test_support::pumpMessages();
    main->getTabs().setCurrentTabIndex(0);
    // After the return, row 9 is still selected but nothing is current.
    EXPECT_TRUE(
        test_support::pumpUntil([&] { return current->getMode() == data::CurrentProgramData::noProgram; }));
    EXPECT_TRUE(data::TuningEditStatus::getInstance()->isTransmissionPaused());
    EXPECT_TRUE(table().isRowSelected(9));

    // The row still shown selected becomes current again with a click.
    click(cellCentre(9, 1));
    EXPECT_EQ(data::CurrentProgramData::libraryProgram, current->getMode());
    EXPECT_EQ(9, current->getProgramNumber());

    // A selection set elsewhere is taken over.
    data::SelectedProgramStatus::getInstance()->setSelectedPrograms({1, 2});
    EXPECT_TRUE(test_support::pumpUntil([&] { return table().getNumSelectedRows() == 2; }));
}

TEST_F(ProgramListWindowTest, DraggingARowWithTheMouseMovesIt)
{
    // Favorite slot (0, 0) points at program 5. The check below shows it follows the program
    // through the move and back on undo.
    library().getFavoriteData().setFavorite(0, 0, 5);
    const auto from = cellCentre(5, 1);
    // A move, then a press on row 5, which selects the row before any drag.
    mouse(from, false);
    mouse(from, true);
    EXPECT_TRUE(table().isRowSelected(5));
    // Aims 2 pixels below the top edge of row 1: half a row (12.5) up from its centre, plus 2.
    const auto to = cellCentre(1, 1).translated(0.0f, -static_cast<float>(table().getRowHeight()) / 2 + 2);
    // Eight steps move the pointer far enough for the table to see a drag in progress.
    for (int step = 1; step <= 8; ++step)
        mouse(from + (to - from) * (static_cast<float>(step) / 8.0f), true);
    EXPECT_TRUE(table().isDragOver());
    EXPECT_EQ(1, table().getInsertionIndex());
    // Releasing the button drops the row before row 1.
    mouse(to, false);
    // The drag image is gone with the drop, not faded out over the list afterwards.
    EXPECT_FALSE(juce::Desktop::getInstance().getAnimator().isAnimating());

    // Program 5 is now at row 1, and rows 1 to 4 have each moved down one, so P4 is at row 5.
    EXPECT_EQ("P5", name(1));
    EXPECT_EQ("P1", name(2));
    EXPECT_EQ("P4", name(5));
    // The favorite now points at program 1, where program 5's data went.
    EXPECT_EQ(1, library().getFavoriteData().getFavorite(0, 0));
    // The selection follows the moved row.
    EXPECT_EQ((std::vector<int>{1}), data::SelectedProgramStatus::getInstance()->getSelectedPrograms());
    auto* undoManager = editing::ApplicationUndoManager::getInstance();
    // The whole move is one undo step named "DragInsert". Undoing it restores both the order and
    // the favorite.
    EXPECT_EQ("DragInsert", undoManager->getUndoDescription());
    undoManager->undo();
    EXPECT_EQ("P5", name(5));
    EXPECT_EQ(5, library().getFavoriteData().getFavorite(0, 0));
}

TEST_F(ProgramListWindowTest, ADropOntoTheSelectedRowMakesItCurrent)
{
    auto* current = data::CurrentProgramData::getInstance();
    const auto& display = main->getHeader().getDisplay();
    // Row 9 is selected, which makes it current before the tab visit.
    table().selectRow(9);
    // A visit to the other tab leaves the row selected with nothing current.
    main->getTabs().setCurrentTabIndex(1);
    test_support::pumpMessages();
    main->getTabs().setCurrentTabIndex(0);
    ASSERT_TRUE(
        test_support::pumpUntil([&] { return current->getMode() == data::CurrentProgramData::noProgram; }));

    // Dropping program 3 onto row 9 gives row 9 P3's content. It also makes row 9 current again,
    // although nothing was current before the drop.
    list->programsDropped({3}, -1, 9, true);
    EXPECT_EQ("P3", name(9));
    EXPECT_EQ(data::CurrentProgramData::libraryProgram, current->getMode());
    EXPECT_EQ(9, current->getProgramNumber());
    // Program 9 shows as "Prog 010". On failure, the line actually shown is printed.
    EXPECT_TRUE(test_support::pumpUntil([&] { return display.getFirstLine() == "    Prog 010"; }))
        << display.getFirstLine();
}

TEST_F(ProgramListWindowTest, ThreeRowsDraggedAShortWayDownLandAsOneBlockUnderTheLine)
{
    // Row 5 is selected first so that the range 5 to 7 extends from it.
    table().selectRow(5);
    table().selectRangeOfRows(5, 7);
    ASSERT_EQ((std::vector<int>{5, 6, 7}), data::SelectedProgramStatus::getInstance()->getSelectedPrograms());

    // From row 7 to the line between rows 9 and 10 (shown 1-based), two rows down.
    const auto from = cellCentre(6, 1);
    // Aims 2 pixels below the top of row 9, which is the line above it.
    const auto to = cellCentre(9, 1).translated(0.0f, -static_cast<float>(table().getRowHeight()) / 2 + 2);
    // The press lands on row 6, which is already in the selection, so all three rows are dragged.
    mouse(from, true);
    for (int step = 1; step <= 8; ++step)
        mouse(from + (to - from) * (static_cast<float>(step) / 8.0f), true);
    // Insertion index 9 counts rows in the list as it was before the move.
    EXPECT_EQ(9, table().getInsertionIndex());
    mouse(to, false);
    // Waits for the drag image's animation to end before reading the library.
    EXPECT_TRUE(
        test_support::pumpUntil([] { return !juce::Desktop::getInstance().getAnimator().isAnimating(); }));

    juce::StringArray rows;
    for (int row = 4; row <= 10; ++row)
        rows.add(name(row));
    // Once the three rows are taken out, index 9 becomes 9 - 3 = 6. The block fills rows 6 to 8,
    // and P8 moves up to row 5.
    EXPECT_EQ("P4,P8,P5,P6,P7,P9,P10", rows.joinIntoString(","));
    // The selection follows the block to its new rows.
    EXPECT_EQ((std::vector<int>{6, 7, 8}), data::SelectedProgramStatus::getInstance()->getSelectedPrograms());
}

TEST_F(ProgramListWindowTest, TheDropIsWhereThePointerIsAfterAutoScrollAndCtrlRepaints)
{
    // A drag of program 0, with no source component, held 2 pixels above the table's bottom edge.
    const juce::DragAndDropTarget::SourceDetails details(ui::ProgramListDragItem::create({0}), nullptr,
                                                         {100, table().getHeight() - 2});
    // Rounds the pointer to the nearest line between rows, using the current scroll. For example,
    // with 25-pixel rows, scroll 100, y 300 and a 28-pixel header: (12 + 100 + 300 - 28) / 25 =
    // 15.
    const auto expectedIndex = [&]
    {
        const auto rowHeight = table().getRowHeight();
        return (rowHeight / 2 + table().getViewport()->getViewPositionY() + details.localPosition.y -
                table().getHeaderHeight()) /
               rowHeight;
    };
    ASSERT_TRUE(table().isInterestedInDragSource(details));
    // Starts the drag over the table through its hook, without mouse events.
    table().itemDragEnter(details);
    // The pointer stays still near the bottom while the list scrolls under it.
    test_support::pumpMessages(450);
    // The list must have scrolled, or the check below would prove nothing.
    ASSERT_GT(table().getViewport()->getViewPositionY(), 0);
    // The insertion index follows the scroll, not just the pointer's position at entry.
    EXPECT_EQ(expectedIndex(), table().getInsertionIndex());

    // Ctrl pressed and released without a move; held here each turn, since the framework may
    // read the display's own (unpressed) keys meanwhile.
    EXPECT_FALSE(table().isCopyShown());
    const auto holdCtrl = [&](bool down)
    {
        return test_support::pumpUntil(
            [&]
            {
                // Sets the modifier state on every poll, so a reading taken by the framework in
                // between cannot undo it.
                juce::ModifierKeys::currentModifiers =
                    down ? juce::ModifierKeys(juce::ModifierKeys::ctrlModifier) : juce::ModifierKeys();
                return table().isCopyShown() == down;
            },
            2000);
    };
    // The copy indicator appears with Ctrl held and goes away again on release.
    EXPECT_TRUE(holdCtrl(true));
    EXPECT_TRUE(holdCtrl(false));

    // Taken before the drop, from the scroll position at that moment.
    const auto index = expectedIndex();
    table().itemDropped(details);
    test_support::pumpMessages();
    // Program 0 came out of row 0, above the drop line, so every row in between moves up one. It
    // therefore lands at index - 1.
    EXPECT_EQ("P0", name(index - 1));
    EXPECT_EQ((std::vector<int>{index - 1}),
              data::SelectedProgramStatus::getInstance()->getSelectedPrograms());
}

TEST_F(ProgramListWindowTest, ARenameKeepsWhatWasTypedAndAClickElsewhereTakesIt)
{
    // Row 2 of the name column, whose label is renamed here.
    auto* wrapper = dynamic_cast<ui::ProgramListItemComponentWrapper*>(table().getCellComponent(2, 2));
    ASSERT_NE(nullptr, wrapper);
    auto& label = wrapper->getLabel();
    // Opens the label's editor directly rather than by double click.
    label.showEditor();
    auto* editor = label.getCurrentTextEditor();
    ASSERT_NE(nullptr, editor);
    editor->grabKeyboardFocus();
    editor->selectAll();
    // Each character is typed through the peer, as if from the keyboard.
    for (const auto c : juce::String("Warm Strings Pad"))
        window->getPeer()->handleKeyPress(juce::KeyPress(0, {}, c));
    // A click on another row ends the edit and commits it.
    click(cellCentre(5, 1));
    EXPECT_FALSE(label.isBeingEdited());
    // The stored name is shorter than what was typed: "Warm Strings Pad" reads back as "Warm
    // Strings" once trailing spaces are trimmed.
    EXPECT_TRUE(test_support::pumpUntil([&] { return name(2) == "Warm Strings"; })) << name(2);
}

TEST_F(ProgramListWindowTest, AfterChoosingAMicrotuningUpAndDownMoveTheSelection)
{
    // Row 3's microtuning combo box, in column 7.
    auto* wrapper = dynamic_cast<ui::ProgramListItemComponentWrapper*>(table().getCellComponent(7, 3));
    ASSERT_NE(nullptr, wrapper);
    auto& box = wrapper->getComboBox();
    // A click on row 3 selects it before its tuning is chosen.
    click(cellCentre(3, 1));
    // Item ID 5 sets the program's tuning index to 4, one less than the ID.
    box.setSelectedId(5, juce::sendNotificationSync);
    test_support::pumpMessages();
    ASSERT_EQ(4, library().getProgram(3).getTuningIndex());
    ASSERT_TRUE(table().isRowSelected(3));

    // Where a click on the box puts the keyboard focus, given right before the key with no turn of the
    // message loop between: the window's focus-in event from the display can still be waiting in the
    // connection's queue, and when a later turn handles it the window takes the focus itself.
    box.grabKeyboardFocus();
    // The focus must be on the table or on one of its children.
    ASSERT_TRUE(table().hasKeyboardFocus(true));
    // Down moves the selection from row 3 to row 4.
    window->getPeer()->handleKeyPress(juce::KeyPress(juce::KeyPress::downKey));
    EXPECT_TRUE(table().isRowSelected(4));
    // A combo box with the focus would retune the program through an asynchronous change.
    test_support::pumpMessages();
    // Program 3 keeps tuning index 4 after the key press.
    EXPECT_EQ(4, library().getProgram(3).getTuningIndex());
}

TEST_F(ProgramListWindowTest, AFavoritePadCountsItsDragFromThePress)
{
    // Depth-first search that returns the first favorite pad it meets. It is held in a
    // std::function so the lambda can call itself.
    std::function<ui::FavoriteDisplayComponent*(juce::Component&)> findPad =
        [&](juce::Component& parent) -> ui::FavoriteDisplayComponent*
    {
        for (auto* child : parent.getChildren())
        {
            if (auto* pad = dynamic_cast<ui::FavoriteDisplayComponent*>(child))
                return pad;
            if (auto* found = findPad(*child))
                return found;
        }
        return nullptr;
    };
    auto* pad = findPad(*window);
    ASSERT_NE(nullptr, pad);
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor(pad);
    ASSERT_NE(nullptr, container);
    // A point just inside the pad's top-left corner, in window coordinates.
    const auto corner = window->getLocalPoint(pad, juce::Point<int>(2, 2)).toFloat();
    const auto centre = window->getLocalPoint(pad, pad->getLocalBounds().getCentre()).toFloat();
    // The pointer enters at the corner and moves to the centre before the press.
    mouse(corner, false);
    mouse(centre, false);
    mouse(centre, true);
    // A move of 2 by 1 pixels from the press point, with the button held.
    mouse(centre + juce::Point<float>(2.0f, 1.0f), true);
    // So small a move from the press starts no drag.
    EXPECT_FALSE(container->isDragAndDropActive());
    mouse(centre + juce::Point<float>(2.0f, 1.0f), false);
    // Waits for any animation to end so none carries over into later tests.
    EXPECT_TRUE(
        test_support::pumpUntil([] { return !juce::Desktop::getInstance().getAnimator().isAnimating(); }));
}

TEST_F(ProgramListWindowTest, DoubleClickRenameReachesTheLibrary)
{
    auto* wrapper = dynamic_cast<ui::ProgramListItemComponentWrapper*>(table().getCellComponent(2, 2));
    ASSERT_NE(nullptr, wrapper);
    auto& label = wrapper->getLabel();
    const auto at = cellCentre(2, 2);
    // A single click selects the row without opening the editor.
    click(at);
    EXPECT_FALSE(label.isBeingEdited());
    EXPECT_TRUE(table().isRowSelected(2));
    // The gap keeps the next clicks from pairing with the first one.
    time += 600;
    // Two quick clicks make a double click, which opens the editor.
    click(at);
    click(at);
    ASSERT_TRUE(label.isBeingEdited());
    auto* editor = label.getCurrentTextEditor();
    ASSERT_NE(nullptr, editor);
    editor->selectAll();
    editor->insertTextAtCaret("Brass Stab");
    // Return ends the edit and commits the name.
    window->getPeer()->handleKeyPress(juce::KeyPress(juce::KeyPress::returnKey));
    EXPECT_TRUE(test_support::pumpUntil([&] { return name(2) == "Brass Stab"; }));
    // The rename goes into the undo history as "PasteProgramName".
    EXPECT_EQ("PasteProgramName", editing::ApplicationUndoManager::getInstance()->getUndoDescription());
}

} // namespace
