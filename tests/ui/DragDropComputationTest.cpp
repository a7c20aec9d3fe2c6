/*
 * Checks how drag-and-drop targets are computed and that each drag description only reads data of
 * its own shape. Program copies keep the whole block and shift it back so it fits in the list,
 * while preset copies are cut off at the list's end instead.
 */
#include "ui/DragCopyPreset.h"
#include "ui/DragCopyTarget.h"
#include "ui/FavoriteDataDragItem.h"
#include "ui/PresetDataDragItem.h"
#include "ui/ProgramListDragItem.h"

#include <gtest/gtest.h>

#include <map>

namespace
{

TEST(DragCopy, TargetsAreConsecutiveRowsThatFitTheList)
{
    struct Case
    {
        int row;
        std::vector<int> sources;
        std::map<int, int> expected;
    };
    const Case cases[] = {
        {199, {10, 11, 12}, {{197, 10}, {198, 11}, {199, 12}}},
        {2, {0, 1, 2, 3}, {{2, 0}, {3, 1}, {4, 2}, {5, 3}}},
        {0, {7}, {{0, 7}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, ui::DragCopyTarget(c.row, c.sources).getTargetToSource()) << c.row;

    // Of five codes dropped at row 198 only two fit, at rows 198 and 199; the rest are dropped,
    // not shifted.
    const ui::DragCopyPreset presets(198, {1024, 1025, 1026, 1027, 1028});
    EXPECT_EQ((std::map<int, int>{{198, 1024}, {199, 1025}}), presets.getTargetToCode());
    EXPECT_EQ((std::vector<int>{198, 199}), presets.getTargetRows());
    // A negative row gives no targets at all.
    EXPECT_TRUE(ui::DragCopyPreset(-1, {0}).getTargetToCode().empty());
}

TEST(DragDescriptions, OnlyTheirOwnShapeIsAccepted)
{
    std::vector<int> numbers;
    EXPECT_TRUE(ui::ProgramListDragItem::read(ui::ProgramListDragItem::create({3, 4}), numbers));
    EXPECT_EQ((std::vector<int>{3, 4}), numbers);
    EXPECT_FALSE(ui::PresetDataDragItem::read(ui::ProgramListDragItem::create({3}), numbers));
    EXPECT_TRUE(ui::PresetDataDragItem::read(
        ui::PresetDataDragItem::create({ui::PresetDataDragItem::code(2, 5)}), numbers));
    // code(2, 5) is 2 × 1024 + 5 = 2053.
    EXPECT_EQ((std::vector<int>{2053}), numbers);

    int bank = -1;
    int slot = -1;
    const auto favorite = ui::FavoriteDataDragItem::create(0, 3);
    EXPECT_TRUE(ui::FavoriteDataDragItem::read(favorite, bank, slot));
    EXPECT_EQ(3, slot);
    EXPECT_FALSE(ui::ProgramListDragItem::read(favorite, numbers));
    EXPECT_FALSE(ui::FavoriteDataDragItem::read(ui::ProgramListDragItem::create({1}), bank, slot));
    // A bare string naming the type is not accepted as a program-list drag.
    EXPECT_FALSE(ui::ProgramListDragItem::read(juce::var("ProgramListDragItem"), numbers));
}

} // namespace
