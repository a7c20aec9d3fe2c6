/*
 * Creates the History window on first open, and deletes it after a close was requested.
 */
#include "ui/history/HistoryWindowManager.h"

#include "file/history/HistoryRecorder.h"

namespace ui
{

HistoryWindowManager::~HistoryWindowManager()
{
    cancelPendingUpdate();
}

void HistoryWindowManager::openHistoryWindow()
{
    if (window == nullptr)
        window = std::make_unique<HistoryWindow>(file::HistoryRecorder::getInstance()->getFile());
    window->toFront(true);
}

} // namespace ui
