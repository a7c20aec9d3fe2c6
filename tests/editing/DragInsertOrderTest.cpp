/*
 * Checks that editing::DragInsertOrder, built from a drop index and the dragged row indices,
 * yields a 200-entry order whose head puts the dragged rows at the drop point, and that getNewRows
 * reports where they end up.
 */
#include "editing/DragInsertOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace
{

// Copies the first n entries; n must not exceed the order's size, which the 200-entry assert
// guarantees for every head used here.
std::vector<int> firstOf(const std::vector<int>& order, size_t n)
{
    return {order.begin(), order.begin() + static_cast<std::ptrdiff_t>(n)};
}

TEST(DragInsertOrder, MovesTheDraggedRowsToTheInsertionIndex)
{
    struct Case
    {
        int insertionIndex;
        std::vector<int> dragged;
        std::vector<int> head;
        std::vector<int> newRows;
    };
    // For example, index 4 with row 0 dragged: rows 1-3 move up one and row 0 lands in slot 3, so
    // newRows is {3}. An index of 200, past the last row, puts rows 0 and 199 last, at 198 and
    // 199.
    const Case cases[] = {
        {0, {2, 5}, {2, 5, 0, 1, 3, 4, 6}, {0, 1}},
        {4, {0}, {1, 2, 3, 0, 4}, {3}},
        {3, {0}, {1, 2, 0, 3, 4}, {2}},
        {200, {0, 199}, {1, 2, 3}, {198, 199}},
        {7, {6}, {0, 1, 2, 3, 4, 5, 6, 7}, {6}},
        // Rows 6-8 (shown 1-based) dropped between rows 9 and 10 land under row 9.
        {9, {5, 6, 7}, {0, 1, 2, 3, 4, 8, 5, 6, 7, 9, 10}, {6, 7, 8}},
        {10, {2, 5}, {0, 1, 3, 4, 6, 7, 8, 9, 2, 5, 10}, {8, 9}},
        {12, {1, 4, 9}, {0, 2, 3, 5, 6, 7, 8, 10, 11, 1, 4, 9, 12}, {9, 10, 11}},
        // A block dropped on its own top or bottom edge stays put.
        {5, {5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {5, 6, 7}},
        {8, {5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {5, 6, 7}},
    };
    for (const auto& c : cases)
    {
        const editing::DragInsertOrder order(c.insertionIndex, c.dragged);
        ASSERT_EQ(200u, order.getOrder().size());
        EXPECT_EQ(c.head, firstOf(order.getOrder(), c.head.size())) << c.insertionIndex;
        EXPECT_EQ(c.newRows, order.getNewRows()) << c.insertionIndex;
        // Sorting and comparing with 0..199 proves each row appears exactly once, so no row is
        // lost or duplicated.
        auto sorted = order.getOrder();
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> all(200);
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(all, sorted);
    }
}

} // namespace
