#pragma once

#include "MainWindowFixture.h"
#include "ScopedLocaleEnvironment.h"
#include "application/ApplicationMenuManager.h"

namespace test_support
{

// The main window in English, its menu commands invoked as the user picks them.
class MenuCommandFixture : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        if (IsSkipped())
            return;
        locale.set("en_US.UTF-8");
        ui::MainWindowManager::getInstance()->createMainWindow();
    }

    static bool invoke(int command)
    {
        return application::ApplicationMenuManager::getInstance()->getCommandManager().invokeDirectly(command,
                                                                                                      false);
    }

    ScopedLocaleEnvironment locale;
};

} // namespace test_support
