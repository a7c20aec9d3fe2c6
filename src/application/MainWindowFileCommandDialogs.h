#pragma once

#include "application/FileCommandDialogs.h"

namespace application
{

// The file commands' question and alert as the main window's modal dialogs,
// installed for as long as this object lives.
class MainWindowFileCommandDialogs : public FileCommandDialogs
{
public:
    MainWindowFileCommandDialogs();
    ~MainWindowFileCommandDialogs() override;

    int checkDiscard() override;
    void showReadErrorAlert(int code) override;
};

} // namespace application
