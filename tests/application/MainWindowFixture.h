#pragma once

#include "TemporaryApplicationFolder.h"
#include "ui/MainWindowManager.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace test_support
{

// Tests that open the main window: skipped without an X display, each with its
// own application folder.
class MainWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "needs an X display";
    }

    // Before the singletons go, as at shut-down: the desktop is one of them.
    void TearDown() override
    {
        if (auto* manager = ui::MainWindowManager::getInstanceWithoutCreating())
            manager->deleteMainWindow();
    }

    TemporaryApplicationFolder temporary;
};

} // namespace test_support
