/*
 * Tests the preset window against the real singletons and mouse events sent through the window's
 * peer. It covers how the preset library is laid out as a tree, what clicking a leaf or a branch
 * changes, dragging, rebuilding after preference and preset changes, and how the window's
 * placement is chosen and remembered. The fixture adds presets directly to the preset library and
 * opens the window through its manager. press records the item's centre in pressedAt, and dragBy
 * and release send events relative to it, so press must start each gesture. TearDown deletes the
 * window manager before the base fixture's tear-down.
 */
#include "application/MainWindowFixture.h"
#include "base/PreferencesData.h"
#include "base/PreferencesDataChangeBroadcaster.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/RecordingTransmitter.h"
#include "data/SelectedProgramStatus.h"
#include "file/PresetFileManager.h"
#include "ui/MainComponent.h"
#include "ui/PresetDataDragItem.h"
#include "ui/PresetDataItem.h"
#include "ui/PresetListComponent.h"
#include "ui/PresetRootItem.h"
#include "ui/PresetWindowManager.h"

#include <gtest/gtest.h>

using base::PreferencesData;
using ui::MainWindowManager;
using ui::PresetDataItem;
using ui::PresetListComponent;
using ui::PresetRootItem;
using ui::PresetWindowManager;

namespace
{

class PresetWindowTest : public test_support::MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // Created before the window manager, as at start-up, so they are deleted after it.
        PreferencesData::getInstance()->setInt("ProgramListHeight", 25);
        juce::Desktop::getInstance();
    }

    void TearDown() override
    {
        // Deletes the window manager only if a test created it, and does so before the base
        // tear-down.
        if (auto* manager = PresetWindowManager::getInstanceWithoutCreating())
            delete manager;
        MainWindowFixture::TearDown();
    }

    // Preset i is named "Preset i", its programs "i:j".
    static void addPreset(int numOfProg)
    {
        auto& presets = data::DataCenter::getInstance()->getPresetLibrary();
        const auto i = presets.getNumPresets();
        auto preset = std::make_unique<data::PresetData>();
        preset->getPresetInformation().setDataID("ID" + juce::String(i));
        preset->getPresetInformation().setName("Preset " + juce::String(i));
        preset->getPresetInformation().setNumOfProg(numOfProg);
        // Every program slot is named whatever numOfProg says, so numOfProg alone decides how many
        // leaves a branch shows.
        for (int j = 0; j < data::PresetData::numPrograms; ++j)
            preset->getProgram(j).setProgramName(juce::String(i) + ":" + juce::String(j));
        presets.addPreset(*preset);
    }

    static ui::PresetWindow& openWindow()
    {
        PresetWindowManager::getInstance()->openPresetWindow();
        return *PresetWindowManager::getInstance()->getPresetWindow();
    }

    static PresetListComponent& list()
    {
        return *PresetWindowManager::getInstance()->getPresetWindow()->getPresetList();
    }
    static juce::TreeViewItem& branch(int i) { return *list().getRootItem()->getSubItem(i); }
    static PresetDataItem& leaf(int i, int j)
    {
        return dynamic_cast<PresetDataItem&>(*branch(i).getSubItem(j));
    }

    // A left-button press on the middle of an item on screen, through the window's peer; false when it is not
    // shown.
    static bool press(juce::TreeViewItem& item)
    {
        auto& window = *PresetWindowManager::getInstance()->getPresetWindow();
        // An item's component exists only once the tree has laid it out, so the helper waits for
        // it. Without a peer no event can be sent.
        if (!test_support::pumpUntil([&]
                                     { return list().getTreeView().getItemComponent(&item) != nullptr; }) ||
            window.getPeer() == nullptr)
            return false;
        auto* itemComponent = list().getTreeView().getItemComponent(&item);
        // Peer mouse events are in the window's coordinates, so the item's centre is converted
        // from the item component's space.
        pressedAt =
            window.getLocalPoint(itemComponent, itemComponent->getLocalBounds().getCentre()).toFloat();
        send(*window.getPeer(), pressedAt, juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier));
        return true;
    }
    static void release(juce::Point<float> offset = {})
    {
        send(*PresetWindowManager::getInstance()->getPresetWindow()->getPeer(), pressedAt + offset, {});
        test_support::pumpMessages();
    }
    static void dragBy(juce::Point<float> offset)
    {
        auto* peer = PresetWindowManager::getInstance()->getPresetWindow()->getPeer();
        // Moves in four even steps. For example, an offset of (0, 30) sends points 7.5, 15, 22.5
        // and 30 pixels below the press, with the button still held.
        for (int step = 1; step <= 4; ++step)
            send(*peer, pressedAt + offset * (static_cast<float>(step) / 4.0f),
                 juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier));
    }
    static void send(juce::ComponentPeer& peer, juce::Point<float> at, juce::ModifierKeys modifiers)
    {
        peer.handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, at, modifiers,
                              juce::MouseInputSource::defaultPressure,
                              juce::MouseInputSource::defaultOrientation, juce::Time::currentTimeMillis());
    }

    // Set by press and read by dragBy and release, so a gesture's later events stay relative to
    // where it began.
    static inline juce::Point<float> pressedAt;
};

TEST_F(PresetWindowTest, EachPresetIsAClosedBranchOfItsProgramCount)
{
    struct Case
    {
        int numOfProg;
        int leaves;
    };
    // A count from 1 to 200 gives that many leaves. Zero, a negative count or one above 200 gives
    // all 200.
    const Case cases[] = {{50, 50}, {0, 200}, {300, 200}, {1, 1}, {200, 200}, {-1, 200}};
    for (const auto c : cases)
        addPreset(c.numOfProg);
    openWindow();

    auto* root = list().getRootItem();
    ASSERT_EQ(static_cast<int>(std::size(cases)), root->getNumSubItems());
    EXPECT_FALSE(list().getTreeView().isRootItemVisible());
    EXPECT_EQ("Preset List", list().getTreeView().getName());
    for (int i = 0; i < root->getNumSubItems(); ++i)
    {
        auto& preset = branch(i);
        EXPECT_FALSE(preset.isOpen()) << i;
        EXPECT_EQ("ID" + juce::String(i), preset.getUniqueName());
        EXPECT_EQ(cases[i].leaves, preset.getNumSubItems()) << cases[i].numOfProg;
        EXPECT_EQ(25, preset.getItemHeight());
    }
    // Program names are padded to 12 characters.
    EXPECT_EQ(juce::String("[001] 0:0").paddedRight(' ', 18), leaf(0, 0).getText());
    // Leaf text is the one-based program number in three digits and brackets, a space, then the
    // 12-character name. That makes 6 + 12 = 18 characters, so index 49 reads [050].
    EXPECT_EQ(juce::String("[050] 0:49").paddedRight(' ', 18), leaf(0, 49).getText());
    EXPECT_EQ(juce::String("[200] 1:199").paddedRight(' ', 18), leaf(1, 199).getText());
    // The unique name uses the zero-based preset and program indices.
    EXPECT_EQ("Preset:1-199", leaf(1, 199).getUniqueName());
    EXPECT_EQ(25, leaf(1, 199).getItemHeight());
}

TEST_F(PresetWindowTest, ClickingALeafAuditionsItOnceAndClearsTheLibrarySelection)
{
    addPreset(100);
    addPreset(100);
    MainWindowManager::getInstance()->createMainWindow();
    openWindow();
    // A library selection is set first so the click can be seen to clear it.
    data::SelectedProgramStatus::getInstance()->setSelectedPrograms({3});
    data_test::RecordingTransmitter transmitter;
    branch(1).setOpen(true);

    // Branch 1 was opened above so that its leaves have components to press.
    ASSERT_TRUE(press(leaf(1, 4)));
    release();
    auto* current = data::CurrentProgramData::getInstance();
    EXPECT_EQ(data::CurrentProgramData::presetProgram, current->getMode());
    EXPECT_EQ(1, current->getPresetNumber());
    EXPECT_EQ(4, current->getProgramNumber());
    EXPECT_EQ(0, data::SelectedProgramStatus::getInstance()->getNumSelected());
    ASSERT_EQ(1u, transmitter.programs.size());
    EXPECT_EQ("1:4", transmitter.programs[0].getProgramName().trim());
    const auto& display =
        MainWindowManager::getInstance()->getMainWindow()->getMainComponent()->getHeader().getDisplay();
    // Program index 4 of the preset shows one-based as 005.
    EXPECT_TRUE(test_support::pumpUntil([&] { return display.getFirstLine().trim() == "Preset 005"; }));

    // A second click on the same leaf sends nothing new and keeps the leaf selected.
    ASSERT_TRUE(press(leaf(1, 4)));
    release();
    EXPECT_EQ(1u, transmitter.programs.size());
    EXPECT_TRUE(leaf(1, 4).isSelected());
}

TEST_F(PresetWindowTest, SelectingABranchMarksItsPresetForDeletion)
{
    addPreset(10);
    addPreset(10);
    openWindow();
    auto* files = file::PresetFileManager::getInstance();
    ASSERT_TRUE(press(branch(1)));
    release();
    // Only one preset is marked at a time; pressing another branch moves the mark.
    EXPECT_TRUE(files->isPresetSelected(1));
    EXPECT_FALSE(files->isPresetSelected(0));
    ASSERT_TRUE(press(branch(0)));
    release();
    EXPECT_TRUE(files->isPresetSelected(0));
    EXPECT_FALSE(files->isPresetSelected(1));

    // A closed window marks nothing for the delete command.
    PresetWindowManager::getInstance()->getPresetWindow()->closeButtonPressed();
    ASSERT_TRUE(test_support::pumpUntil(
        [] { return PresetWindowManager::getInstance()->getPresetWindow() == nullptr; }));
    EXPECT_FALSE(files->isPresetSelected(0));
}

TEST_F(PresetWindowTest, DraggingSelectedLeavesDescribesThemAndABranchStartsNoDrag)
{
    addPreset(100);
    addPreset(100);
    openWindow();
    branch(0).setOpen(true);
    // Two leaves and a branch are selected together before the drag starts on one of the leaves.
    leaf(0, 0).setSelected(true, false);
    leaf(0, 2).setSelected(true, false);
    branch(1).setSelected(true, false);

    ASSERT_TRUE(press(leaf(0, 2)));
    dragBy({0.0f, 30.0f});
    ASSERT_TRUE(list().isDragAndDropActive());
    const auto description = list().getCurrentDragDescription();
    std::vector<int> codes;
    // Only the two selected leaves appear in the description; the selected branch is left out.
    EXPECT_TRUE(ui::PresetDataDragItem::read(description, codes));
    EXPECT_EQ(std::vector<int>({0, 2}), codes);
    release({0.0f, 30.0f});
    EXPECT_TRUE(test_support::pumpUntil([] { return !list().isDragAndDropActive(); }));
    // The drag image snaps back over the desktop; it must be gone before the desktop is.
    EXPECT_TRUE(
        test_support::pumpUntil([] { return !juce::Desktop::getInstance().getAnimator().isAnimating(); }));

    branch(0).setOpen(false);
    // A drag started from a branch must not begin a drag-and-drop at all.
    ASSERT_TRUE(press(branch(1)));
    dragBy({0.0f, 30.0f});
    EXPECT_FALSE(list().isDragAndDropActive());
    release({0.0f, 30.0f});
}

TEST_F(PresetWindowTest, PreferencesChangeRebuildsTheTreeClosedUnselectedWithNewHeights)
{
    addPreset(20);
    addPreset(20);
    openWindow();
    branch(0).setOpen(true);
    leaf(0, 3).setSelected(true, false);
    branch(1).setSelected(true, false);
    ASSERT_TRUE(file::PresetFileManager::getInstance()->isPresetSelected(1));

    // Changing the preference alone does nothing until the broadcaster notifies, and the loop then
    // runs once to rebuild.
    PreferencesData::getInstance()->setInt("ProgramListHeight", 40);
    base::PreferencesDataChangeBroadcaster::getInstance()->notifyChange();
    test_support::pumpMessages();

    EXPECT_EQ(0, list().getTreeView().getNumSelectedItems());
    EXPECT_FALSE(file::PresetFileManager::getInstance()->isPresetSelected(1));
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_FALSE(branch(i).isOpen());
        EXPECT_EQ(40, branch(i).getItemHeight());
        EXPECT_EQ(40, leaf(i, 0).getItemHeight());
    }
}

TEST_F(PresetWindowTest, APresetChangeRebuildsTheTree)
{
    addPreset(20);
    openWindow();
    addPreset(5);
    // Adding a preset does not update the tree by itself; the tree is rebuilt only after this
    // notification.
    data::PresetDataChangeBroadcaster::getInstance()->notifyPresetDataChanged();
    EXPECT_TRUE(test_support::pumpUntil([] { return list().getRootItem()->getNumSubItems() == 2; }));
    EXPECT_EQ(5, branch(1).getNumSubItems());
}

TEST_F(PresetWindowTest, GeometryIsCentredFirstThenRestoredWithAMinimum)
{
    auto* preferences = PreferencesData::getInstance();
    auto* window = &openWindow();
    // When no position is stored, the list is 250 by 500 and the window is centred on the primary
    // display's user area. Opening the window also stores ShowPresetWindow as true.
    EXPECT_EQ(juce::Rectangle<int>(0, 0, 250, 500), list().getBounds());
    EXPECT_EQ(window->getBounds().getCentre(),
              juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea.getCentre());
    EXPECT_TRUE(preferences->getBool("ShowPresetWindow", false));

    window->setTopLeftPosition(10, 20);
    // Quitting: the manager goes at shut-down, then the preferences are written.
    delete PresetWindowManager::getInstance();
    // A fresh PreferencesData is fetched after the reset, so the values read below are the ones
    // written when the manager was deleted.
    test_support::resetSingletons();
    preferences = PreferencesData::getInstance();
    juce::Desktop::getInstance();
    EXPECT_TRUE(preferences->getBool("ShowPresetWindow", false));
    EXPECT_EQ(10, preferences->getInt("PresetWindowPositionX", -1));
    EXPECT_EQ(20, preferences->getInt("PresetWindowPositionY", -1));

    window = &openWindow();
    EXPECT_EQ(juce::Rectangle<int>(10, 20, 250, 500), window->getBounds());
    delete PresetWindowManager::getInstance();

    preferences->setInt("PresetWindowWidth", 50);
    preferences->setInt("PresetWindowHeight", 60);
    // A stored width of 50 and height of 60 are raised to a minimum of 100 each, while the stored
    // position is kept.
    EXPECT_EQ(juce::Rectangle<int>(10, 20, 100, 100), openWindow().getBounds());
}

TEST_F(PresetWindowTest, TheCloseButtonDeletesTheWindowLaterAndStoresFalse)
{
    openWindow().closeButtonPressed();
    // The close button does not delete the window at once; it disappears only after the message
    // loop runs.
    EXPECT_NE(nullptr, PresetWindowManager::getInstance()->getPresetWindow());
    EXPECT_TRUE(test_support::pumpUntil(
        [] { return PresetWindowManager::getInstance()->getPresetWindow() == nullptr; }));
    EXPECT_FALSE(PreferencesData::getInstance()->getBool("ShowPresetWindow", true));
}

} // namespace
