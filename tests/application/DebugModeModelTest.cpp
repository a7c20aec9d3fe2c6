/*
 * Checks that marker entries in the application folder switch the developer and debug flags. Each
 * case gets a fresh temporary folder, places each marker as a file, a folder or not at all, then
 * reads both flags. The last case shows that folders carrying the marker names turn neither flag
 * on.
 */
#include "application/DebugModeModel.h"
#include "TemporaryApplicationFolder.h"

#include <gtest/gtest.h>
#include <string_view>

using application::DebugModeModel;

TEST(DebugModeModel, MarkerFilesSwitchTheFlags)
{
    struct Case
    {
        const char* developerMarker; // "file", "folder" or nullptr
        const char* debugMarker;
        bool developerMode;
        bool debugMode;
    };
    const Case cases[] = {
        {nullptr, nullptr, false, false}, {"file", nullptr, true, false},     {nullptr, "file", false, true},
        {"file", "file", true, true},     {"folder", "folder", false, false},
    };
    for (const auto& c : cases)
    {
        test_support::TemporaryApplicationFolder temporary;
        const auto place = [&](const char* kind, const char* name)
        {
            if (kind == nullptr)
                return;
            const auto marker = temporary.folder().getChildFile(name);
            ASSERT_TRUE(
                (std::string_view(kind) == "file" ? marker.create() : marker.createDirectory()).wasOk());
        };
        place(c.developerMarker, "DeveloperMode_58147.txt");
        place(c.debugMarker, "DebugMode.txt");

        // Read after this case's markers are in place in its own folder.
        const auto* model = DebugModeModel::getInstance();
        EXPECT_EQ(c.developerMode, model->isDeveloperMode());
        EXPECT_EQ(c.debugMode, model->isDebugMode());
    }
}
