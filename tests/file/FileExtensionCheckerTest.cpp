/*
 * Checks that FileExtensionChecker::apply keeps the chosen folder and returns a name ending in the
 * given extension. The cases cover a missing extension, a different one, other letter case, a
 * dotted base name, an extension given without its dot, and a name that begins with '~'.
 */
#include "file/FileExtensionChecker.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace
{

TEST(FileExtensionCheckerTest, TheChosenNameEndsInTheCommandsExtension)
{
    const TempFolder folder;
    struct Case
    {
        const char* extension;
        const char* chosen;
        const char* expected;
    };
    const Case cases[] = {
        {".slvrlib", "mine", "mine.slvrlib"},         {".slvrlib", "mine.txt", "mine.slvrlib"},
        {".slvrlib", "mine.SLVRLIB", "mine.slvrlib"}, {".slvrlib", "my.old.lib", "my.old.slvrlib"},
        {"slvrprog", "one", "one.slvrprog"},          {".slvrpreset", "~home", "~home.slvrpreset"},
    };
    for (const auto& c : cases)
    {
        // Not folder.file(): juce::File::getChildFile reads "~home" as a path of its own.
        const juce::File chosen(folder.get().getFullPathName() + "/" + c.chosen);
        const auto result = file::FileExtensionChecker(c.extension).apply(chosen);
        // Each check is tagged with the chosen name so that a failing case can be found.
        EXPECT_EQ(result.getParentDirectory(), folder.get()) << c.chosen;
        EXPECT_EQ(result.getFileName(), juce::String(c.expected)) << c.chosen;
    }
}

} // namespace
