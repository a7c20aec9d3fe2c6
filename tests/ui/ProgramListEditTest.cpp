/*
 * Tests the editing paths of the program list and the favorite pads on the library data, each
 * expected to land as exactly one undoable step. The paths are renaming with character filtering,
 * choosing a tuning, moving and copying programs, copying programs from presets, and drops onto
 * favorite pads. SetUp resets the singletons and names program i "Pi" before building the view and
 * controller on that fresh library. TearDown destroys them before the next reset and clears any
 * modifier keys a test forced.
 */
#include "TestSupport.h"
#include "data/DataCenter.h"
#include "editing/ApplicationUndoManager.h"
#include "editing/DragInsertOrder.h"
#include "ui/DragCopyPreset.h"
#include "ui/DragCopyTarget.h"
#include "ui/FavoriteDataDragItem.h"
#include "ui/FavoriteDisplayComponent.h"
#include "ui/PresetDataDragItem.h"
#include "ui/ProgramListController.h"
#include "ui/ProgramListDragItem.h"
#include "ui/ProgramListView.h"

#include "ui/ProgramListItemComponentWrapper.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

class ProgramListEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test_support::resetSingletons();
        for (int i = 0; i < 200; ++i)
            library().getProgram(i).setProgramName("P" + juce::String(i));
        view = std::make_unique<ui::ProgramListView>(library());
        controller =
            std::make_unique<ui::ProgramListController>(data::DataCenter::getInstance()->getPresetLibrary());
    }
    void TearDown() override
    {
        controller.reset();
        view.reset();
        juce::ModifierKeys::currentModifiers = {};
        test_support::resetSingletons();
    }

    static data::LibraryData& library() { return data::DataCenter::getInstance()->getLibraryData(); }
    static editing::ApplicationUndoManager& undoManager()
    {
        return *editing::ApplicationUndoManager::getInstance();
    }
    // Names are stored padded with spaces to 12 characters, so the padding is trimmed for
    // comparison.
    static juce::String name(int program) { return library().getProgram(program).getProgramName().trimEnd(); }
    static int favorite(int slot) { return library().getFavoriteData().getFavorite(0, slot); }
    static int undoSteps()
    {
        int steps = 0;
        // Undoes until nothing is left and counts the steps, which also returns the data to its
        // state before the test's edits. For example, two recorded steps return 2.
        for (; undoManager().canUndo(); ++steps)
            undoManager().undo();
        return steps;
    }

    // Made after the singletons are reset, on the fresh library.
    std::unique_ptr<ui::ProgramListView> view;
    std::unique_ptr<ui::ProgramListController> controller;
};

TEST_F(ProgramListEditTest, RenamingKeepsAllowedCharactersInOneStep)
{
    struct Case
    {
        juce::String text;
        bool changes;
        juce::String stored;
    };
    // Text is cut to 12 characters and padded with spaces to 12, and a tab becomes a space. A
    // rename changes nothing, and records no step, when the filtered text is empty or equals the
    // stored name.
    const Case cases[] = {
        {"Fourteen Chars", true, "Fourteen Cha"},
        // Letters outside the synthesizer's set are spelled in plain Latin.
        {juce::CharPointer_UTF8("\xc3\x9c"
                                "bung"),
         true, "Ubung       "},
        {juce::CharPointer_UTF8("Stra\xc3\x9f"
                                "e Caf\xc3\xa9"),
         true, "Strasse Cafe"},
        {"Tab\there", true, "Tab here    "},
        {juce::CharPointer_UTF8("\xc3\x84\xc3\x96"), true, "AO          "},
        {juce::CharPointer_UTF8("\xe6\x97\xa5\xe6\x9c\xac"), false, "P7          "},
        {"", false, "P7          "},
        {"P7          ", false, "P7          "},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.changes, view->renameProgram(7, c.text)) << c.text;
        EXPECT_EQ(c.stored, library().getProgram(7).getProgramName()) << c.text;
        EXPECT_EQ(c.changes, undoManager().canUndo()) << c.text;
        if (c.changes)
        {
            EXPECT_EQ("PasteProgramName", undoManager().getUndoDescription());
        }
        EXPECT_EQ(c.changes ? 1 : 0, undoSteps()) << c.text;
        // After the undo the original name is back, whichever case ran.
        EXPECT_EQ("P7", name(7));
        undoManager().clearUndoHistory();
    }
}

TEST_F(ProgramListEditTest, TheNameLabelShowsTheStoredNameAtOnce)
{
    std::unique_ptr<juce::Component> cell(
        view->refreshComponentForCell(7, ui::ProgramListView::nameColumn, false, nullptr));
    auto* wrapper = dynamic_cast<ui::ProgramListItemComponentWrapper*>(cell.get());
    ASSERT_NE(nullptr, wrapper);
    // A synchronous notification makes the label commit at once, and it then shows the filtered
    // stored name rather than the typed text.
    wrapper->getLabel().setText(juce::CharPointer_UTF8("M\xc3\xbcller"), juce::sendNotificationSync);
    EXPECT_EQ("Muller", wrapper->getLabel().getText().trimEnd());
    EXPECT_EQ("Muller", name(7));
}

TEST_F(ProgramListEditTest, ChoosingATuningStoresItsRawValueOnce)
{
    EXPECT_TRUE(view->setProgramTuning(4, 32)); // "User Octave 3"
    EXPECT_EQ(136, library().getProgram(4).getByte(data::ProgramData::tuningOffset));
    EXPECT_EQ("PasteProgramTuning", undoManager().getUndoDescription());
    // Choosing the same tuning again changes nothing and adds no undo step.
    EXPECT_FALSE(view->setProgramTuning(4, 32));
    EXPECT_EQ(1, undoSteps());
    EXPECT_EQ(0, library().getProgram(4).getTuning());

    library().getProgram(5).setTuning(255);
    EXPECT_FALSE(view->setProgramTuning(5, 1)); // none shows as "Equal Temp"
    EXPECT_TRUE(view->setProgramTuning(5, 24));
    EXPECT_EQ(128, library().getProgram(5).getTuning());
}

TEST_F(ProgramListEditTest, MovingProgramsTakesTheFavoritesAlongInOneStep)
{
    library().getFavoriteData().setFavorite(0, 2, 5);
    library().getFavoriteData().setFavorite(0, 3, 1);
    const auto before = favorite(0);
    // Rows 2 and 5 move to the top in that order and the rest shift down, giving P2 P5 P0 P1 P3 P4
    // P6. Favorites follow their programs: the slot holding 5 now holds 1, and the slot holding 1
    // now holds 3.
    controller->insertPrograms(editing::DragInsertOrder(0, {2, 5}).getOrder());
    EXPECT_EQ((juce::StringArray{"P2", "P5", "P0", "P1", "P3", "P4", "P6"}),
              (juce::StringArray{name(0), name(1), name(2), name(3), name(4), name(5), name(6)}));
    EXPECT_EQ(1, favorite(2));
    EXPECT_EQ(3, favorite(3));
    // A slot that pointed at program 0 follows it to row 2.
    EXPECT_EQ(before == 0 ? 2 : before, favorite(0));
    EXPECT_EQ("DragInsert", undoManager().getUndoDescription());
    EXPECT_EQ(1, undoSteps());
    EXPECT_EQ("P0", name(0));
    EXPECT_EQ("P5", name(5));
    EXPECT_EQ(5, favorite(2));
    EXPECT_EQ(1, favorite(3));
    EXPECT_EQ(before, favorite(0));
}

TEST_F(ProgramListEditTest, CopiesTakeTheOldContentsInOneStep)
{
    // Rows 0 to 3 are copied onto rows 2 to 5 using their contents from before the copy. Rows 4
    // and 5 therefore get P2 and P3, not the P0 and P1 just written to rows 2 and 3.
    controller->copyPrograms(ui::DragCopyTarget(2, {0, 1, 2, 3}).getTargetToSource());
    for (int row = 2; row < 6; ++row)
        EXPECT_EQ("P" + juce::String(row - 2), name(row));
    EXPECT_EQ("DragCopy", undoManager().getUndoDescription());

    auto& presets = data::DataCenter::getInstance()->getPresetLibrary();
    data::PresetData preset;
    for (int i = 0; i < 5; ++i)
        preset.getProgram(i).setProgramName("Preset " + juce::String(i));
    presets.addPreset(preset);
    presets.addPreset(preset);
    std::vector<int> codes;
    for (int i = 0; i < 5; ++i)
        codes.push_back(ui::PresetDataDragItem::code(1, i));
    // Five programs are copied starting at row 198, but only rows 198 and 199 exist, so the rest
    // are dropped and row 197 is untouched.
    controller->copyPresetPrograms(ui::DragCopyPreset(198, codes).getTargetToCode());
    EXPECT_EQ("Preset 0", name(198));
    EXPECT_EQ("Preset 1", name(199));
    EXPECT_EQ("P197", name(197));
    EXPECT_EQ("DragCopyPreset", undoManager().getUndoDescription());
    // Two steps are undone: the preset copy and then the row copy.
    EXPECT_EQ(2, undoSteps());
    EXPECT_EQ("P2", name(2));
    EXPECT_EQ("P198", name(198));
}

TEST_F(ProgramListEditTest, FavoriteDropsAreOneStepEach)
{
    ui::FavoriteDisplayComponent pad1(0, 1);
    ui::FavoriteDisplayComponent pad5(0, 5);
    // By default slot 1 holds program 35, shown one-based as 036.
    EXPECT_EQ("036", pad1.getNumberText());
    EXPECT_EQ("P35", pad1.getNameText().trimEnd());
    const auto fromPad = [](int slot) {
        return juce::DragAndDropTarget::SourceDetails(ui::FavoriteDataDragItem::create(0, slot), nullptr, {});
    };

    // A pad refuses a drag from itself and refuses preset codes. A drop onto itself, made anyway,
    // records nothing.
    EXPECT_FALSE(pad1.isInterestedInDragSource(fromPad(1)));
    EXPECT_TRUE(pad1.isInterestedInDragSource(fromPad(5)));
    EXPECT_FALSE(pad1.isInterestedInDragSource({ui::PresetDataDragItem::create({3}), nullptr, {}}));
    pad1.itemDropped(fromPad(1));
    EXPECT_FALSE(undoManager().canUndo());

    // A plain drop between pads swaps their programs.
    pad5.itemDropped(fromPad(1));
    EXPECT_EQ(35, favorite(5));
    EXPECT_EQ(136, favorite(1));
    EXPECT_EQ("SwapFavoriteData", undoManager().getUndoDescription());

    // With ctrl held the drop copies instead of swapping. The modifier is forced here and cleared
    // again, as well as in TearDown.
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys(juce::ModifierKeys::ctrlModifier);
    pad1.itemDropped(fromPad(5));
    EXPECT_EQ(35, favorite(1));
    EXPECT_EQ(35, favorite(5));
    EXPECT_EQ("CopyFavoriteData", undoManager().getUndoDescription());
    juce::ModifierKeys::currentModifiers = {};

    juce::DragAndDropTarget::SourceDetails programs(ui::ProgramListDragItem::create({10, 11, 12}), nullptr,
                                                    {});
    EXPECT_TRUE(pad5.isInterestedInDragSource(programs));
    // A drop of several rows sets the pad to the first of them, program 10.
    pad5.itemDropped(programs);
    EXPECT_EQ(10, favorite(5));
    EXPECT_EQ("SetFavoriteData", undoManager().getUndoDescription());
    // The pad's labels update only once the message loop runs.
    EXPECT_TRUE(test_support::pumpUntil([&] { return pad5.getNumberText() == "011"; }));
    EXPECT_EQ("P10", pad5.getNameText().trimEnd());

    // Three steps are undone: the swap, the copy and the set.
    EXPECT_EQ(3, undoSteps());
    EXPECT_EQ(35, favorite(1));
    EXPECT_EQ(136, favorite(5));
}

TEST_F(ProgramListEditTest, AnOutOfRangeSlotShowsTheSpareProgram)
{
    // 200 is past the last program index, 199, so the pad shows 201 and the spare program's name.
    library().getFavoriteData().setFavorite(0, 0, 200);
    ui::FavoriteDisplayComponent pad(0, 0);
    EXPECT_EQ("201", pad.getNumberText());
    EXPECT_EQ("Init Program", pad.getNameText().trimEnd());
}

} // namespace
