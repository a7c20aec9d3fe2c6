/*
 * Checks the two line builders of the import report, taken and skipped, against one import of five
 * programs, one user scale and six user octaves. Four cases vary the favorites, the current
 * program and the slot chosen for it.
 */
#include "application/SysExImportReport.h"

#include <gtest/gtest.h>

// The report names the slots the import replaces, runs of numbers written as ranges, and the
// current program's slot among the programs.
TEST(SysExImportReportTest, SaysWhichSlotsTheImportReplaces)
{
    midi::SysExImport imported;
    // operator[] default-constructs map entries, so only the zero-based keys matter; the report
    // shows them one-based, so 0, 1, 2, 7 and 199 read as 1-3, 8, 200.
    for (const auto number : {0, 1, 2, 7, 199})
        imported.programs[number];
    imported.scales[1];
    for (int index = 0; index < 6; ++index)
        imported.octaves[index];
    struct Case
    {
        const char* name;
        bool favorites;
        bool currentProgram;
        // -1 means no slot was chosen for the current program.
        int currentSlot;
        juce::StringArray lines;
    };
    const Case cases[] = {
        {"programs and tunings",
         false,
         false,
         -1,
         {"Taken: 5 programs, 1 user scales, 6 user octaves.",
          "Replaced: programs 1-3, 8, 200; user scales 2; user octaves 1-6."}},
        {"the current program into a slot of its own, and the favorites",
         true,
         true,
         8,
         {"Taken: 5 programs, 1 user scales, 6 user octaves.", "Taken: the favorites.",
          "Taken: the current program, into program 9.",
          "Replaced: programs 1-3, 8-9, 200; user scales 2; user octaves 1-6; the favorites."}},
        {"the current program into a slot a dump fills too",
         false,
         true,
         7,
         {"Taken: 5 programs, 1 user scales, 6 user octaves.", "Taken: the current program, into program 8.",
          "Replaced: programs 1-3, 8, 200; user scales 2; user octaves 1-6."}},
        {"a current program without a slot",
         false,
         true,
         -1,
         {"Taken: 5 programs, 1 user scales, 6 user octaves.",
          "Replaced: programs 1-3, 8, 200; user scales 2; user octaves 1-6."}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // `imported` is shared by all cases, so the optional parts are cleared on each pass.
        imported.favorites.reset();
        imported.currentProgram.reset();
        if (c.favorites)
            imported.favorites.emplace();
        if (c.currentProgram)
            imported.currentProgram.emplace();
        // Slot 8 adds program 9, which joins 8 into the range 8-9; slot 7 is program 8, which the
        // dump already replaces, so the list stays the same.
        EXPECT_EQ(application::SysExImportReport::taken(imported, c.currentSlot), c.lines);
        // Only a current program with no slot produces a skipped line.
        EXPECT_EQ(application::SysExImportReport::skipped(imported, c.currentSlot).joinIntoString("\n"),
                  c.currentProgram && c.currentSlot < 0
                      ? "Skipped 1 messages: 1 current program with no slot chosen."
                      : "");
    }
}
