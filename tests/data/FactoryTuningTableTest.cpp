/*
 * Checks the built-in tuning templates. For template t and entry n, getNote gives the played note
 * and getFraction a part of a note that runs from 0 to 16383. The tests check spot values, the
 * entries muted at the ends of some templates, a template that rearranges its notes, and that the
 * notes rise across each played range. They also check that the public accessors of
 * CurrentScaleTuningData refuse template or entry numbers outside 23 templates and 128 entries.
 */
#include "data/FactoryTuningTable.h"
#include "data/CurrentScaleTuningData.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using data::FactoryTuningTable;

// Short form for the fraction of entry n in template t.
int fraction(int t, int n)
{
    return FactoryTuningTable::getTemplate(t).getFraction(n);
}

// One expected row: template t, entry n, and the note and fraction they should give.
struct Entry
{
    int t;
    int n;
    int note;
    int v;
};

TEST(FactoryTuningTableTest, TellingEntries)
{
    // Several rows show entries that play another note. Template 8 sends entry 25 to note 0 and
    // entry 99 to note 127, template 13 swaps entries 0 and 120, and template 20 sends entry 25 to
    // note 37.
    const Entry entries[] = {
        {0, 0, 0, 0},         {0, 127, 127, 0},      {1, 61, 60, 11469},    {1, 71, 70, 14418},
        {1, 127, 127, 328},   {2, 66, 66, 5079},     {3, 3, 2, 15423},      {4, 13, 12, 14782},
        {5, 23, 22, 14462},   {6, 2, 2, 10322},      {7, 67, 66, 13599},    {8, 24, 24, 0},
        {8, 25, 0, 0},        {8, 60, 60, 0},        {8, 61, 62, 0},        {8, 59, 59, 0},
        {8, 99, 127, 0},      {8, 100, 100, 0},      {9, 61, 62, 0},        {9, 62, 63, 0},
        {10, 65, 68, 0},      {11, 35, 0, 0},        {11, 61, 62, 0},       {11, 88, 127, 0},
        {11, 89, 89, 0},      {12, 61, 63, 0},       {12, 59, 58, 0},       {13, 0, 120, 0},
        {13, 120, 0, 0},      {13, 121, 121, 0},     {14, 0, 127, 16383},   {14, 24, 127, 16383},
        {14, 60, 60, 0},      {14, 99, 127, 16383},  {14, 127, 127, 16383}, {15, 24, 24, 0},
        {15, 60, 60, 0},      {15, 61, 60, 3277},    {15, 102, 102, 0},     {15, 127, 127, 0},
        {16, 24, 127, 16383}, {16, 60, 60, 0},       {16, 61, 62, 641},     {16, 62, 63, 14142},
        {16, 67, 72, 0},      {16, 100, 127, 16383}, {20, 24, 24, 0},       {20, 25, 37, 0},
        {20, 26, 50, 0},      {20, 109, 109, 0},     {22, 23, 23, 0},       {22, 24, 66, 9339},
        {22, 67, 67, 0},      {22, 68, 67, 164},     {22, 108, 67, 6717},   {22, 109, 109, 0},
    };
    for (const auto& e : entries)
    {
        EXPECT_EQ(e.note, FactoryTuningTable::getNote(e.t, e.n)) << e.t << "/" << e.n;
        EXPECT_EQ(e.v, fraction(e.t, e.n)) << e.t << "/" << e.n;
    }
}

TEST(FactoryTuningTableTest, MutedEntriesAndRearrangement)
{
    for (int n = 0; n < 128; ++n)
    {
        // A muted entry is note 127 with fraction 16383, the highest value there is. Template 14
        // mutes from entry 99 up, but template 16 mutes only from 100, and both mute everything up
        // to 24.
        const bool afx001Muted = n <= 24 || n >= 99;
        const bool afx003Muted = n <= 24 || n >= 100;
        EXPECT_EQ(afx001Muted, fraction(14, n) == 16383 && FactoryTuningTable::getNote(14, n) == 127) << n;
        EXPECT_EQ(afx003Muted, fraction(16, n) == 16383 && FactoryTuningTable::getNote(16, n) == 127) << n;
    }

    // "DC001" plays every whole note 25-108 exactly once on entries 25-108.
    std::vector<int> played(128, 0);
    // Each of these entries must be a whole note, with fraction 0. Counting how often each note is
    // played then shows whether any note is repeated or missing.
    for (int n = 25; n <= 108; ++n)
    {
        EXPECT_EQ(0, fraction(20, n));
        ++played[static_cast<size_t>(FactoryTuningTable::getNote(20, n))];
    }
    for (int note = 25; note <= 108; ++note)
        EXPECT_EQ(1, played[static_cast<size_t>(note)]) << note;
}

TEST(FactoryTuningTableTest, TemplatesRiseOverTheirPlayedRange)
{
    struct Range
    {
        int t;
        int first;
        int last;
    };
    // Templates 13 and 20 rearrange their notes, so they are left out here. Other templates are
    // limited to entries where the notes climb, such as 35 to 88 for templates 11 and 12.
    const Range ranges[] = {
        {0, 0, 127},  {1, 0, 127},  {2, 0, 127},  {3, 0, 127},  {4, 0, 127},  {5, 0, 127},   {6, 0, 127},
        {7, 0, 127},  {8, 25, 99},  {9, 25, 99},  {10, 25, 99}, {11, 35, 88}, {12, 35, 88},  {14, 25, 98},
        {15, 0, 127}, {16, 25, 99}, {17, 0, 127}, {18, 0, 127}, {19, 0, 127}, {21, 24, 108}, {22, 0, 127}};
    // Note times 16384 plus fraction puts both parts on one scale, and every entry must sit
    // strictly above the one before it. For template 15, entry 60 gives 60*16384+0 = 983040 and
    // entry 61 gives 983040+3277 = 986317.
    for (const auto& r : ranges)
        for (int n = r.first + 1; n <= r.last; ++n)
            EXPECT_GT(FactoryTuningTable::getNote(r.t, n) * 16384 + fraction(r.t, n),
                      FactoryTuningTable::getNote(r.t, n - 1) * 16384 + fraction(r.t, n - 1))
                << r.t << "/" << n;
}

TEST(FactoryTuningTableTest, AccessorsRefuseOutOfRange)
{
    // With 23 templates, template numbers run from 0 to 22, and entries run from 0 to 127. An
    // out-of-range template or entry returns -1 instead of reading the table.
    EXPECT_EQ(23, data::CurrentScaleTuningData::getTemplateCount());
    EXPECT_EQ(-1, data::CurrentScaleTuningData::getTemplateNote(0, 128));
    EXPECT_EQ(-1, data::CurrentScaleTuningData::getTemplateCentH(23, 0));
    EXPECT_EQ(-1, data::CurrentScaleTuningData::getTemplateCentL(-1, 0));
}

} // namespace
