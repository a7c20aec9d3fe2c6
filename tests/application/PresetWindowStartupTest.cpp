/*
 * Checks across whole application runs that the preset window comes back at start-up while
 * ShowPresetWindow is on, and stays away once the user closes it. Each run starts the application,
 * runs a check, deletes the main window and resets the singletons. What one run leaves in the
 * preferences is what the next run starts with.
 */
#include "MainWindowFixture.h"
#include "application/ApplicationStartupProcess.h"
#include "base/PreferencesData.h"
#include "ui/MainWindowManager.h"
#include "ui/PresetDataItem.h"
#include "ui/PresetListComponent.h"
#include "ui/PresetWindowManager.h"

#include <gtest/gtest.h>

using base::PreferencesData;
using ui::PresetWindowManager;

namespace
{

class PresetWindowStartupTest : public test_support::MainWindowFixture
{
protected:
    // One run of the application: start-up, then the shut-down's deletions.
    template <typename During> void run(During&& during)
    {
        // Port scan and automatic receive are off so start-up opens no dialog that would hold up
        // the check.
        PreferencesData::getInstance()->setBool("MidiPortAutoScan", false);
        PreferencesData::getInstance()->setBool("AutoReceive", false);
        {
            application::ApplicationStartupProcess process;
            process.start({});
            during();
            // The main window is deleted inside the block, before the start-up process object goes
            // out of scope.
            ui::MainWindowManager::getInstance()->deleteMainWindow();
        }
        test_support::resetSingletons();
    }

    static ui::PresetWindow* presetWindow()
    {
        // The non-creating accessor keeps a check for the window from creating the manager.
        auto* manager = PresetWindowManager::getInstanceWithoutCreating();
        return manager != nullptr ? manager->getPresetWindow() : nullptr;
    }
};

TEST_F(PresetWindowStartupTest, TheWindowComesBackUntilItIsClosed)
{
    // Without the preference set, start-up shows no preset window.
    run([] { EXPECT_EQ(nullptr, presetWindow()); });

    PreferencesData::getInstance()->setBool("ShowPresetWindow", true);
    run(
        []
        {
            ASSERT_NE(nullptr, presetWindow());
            auto* root = presetWindow()->getPresetList()->getRootItem();
            // Only the factory branch exists, closed, with 100 presets numbered [001] to [100].
            ASSERT_EQ(1, root->getNumSubItems());
            auto* factory = root->getSubItem(0);
            EXPECT_FALSE(factory->isOpen());
            EXPECT_EQ("Factory Preset", factory->getUniqueName());
            ASSERT_EQ(100, factory->getNumSubItems());
            const auto first = dynamic_cast<ui::PresetDataItem*>(factory->getSubItem(0))->getText();
            const auto last = dynamic_cast<ui::PresetDataItem*>(factory->getSubItem(99))->getText();
            EXPECT_TRUE(first.startsWith("[001] ")) << first;
            EXPECT_TRUE(last.startsWith("[100] ")) << last;
        });

    run(
        []
        {
            ASSERT_NE(nullptr, presetWindow());
            // Closing by the close button turns the preference off, which the last run then sees.
            presetWindow()->closeButtonPressed();
            EXPECT_TRUE(test_support::pumpUntil([] { return presetWindow() == nullptr; }));
        });
    EXPECT_FALSE(PreferencesData::getInstance()->getBool("ShowPresetWindow", true));
    run([] { EXPECT_EQ(nullptr, presetWindow()); });
}

} // namespace
