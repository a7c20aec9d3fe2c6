/*
 * Creates the debug window on demand and deletes it asynchronously after its close button.
 */
#include "ui/DebugWindowManager.h"

namespace ui
{

DebugWindowManager::~DebugWindowManager()
{
    cancelPendingUpdate();
}

void DebugWindowManager::showWindow()
{
    if (window == nullptr)
        window = std::make_unique<DebugWindow>([this] { triggerAsyncUpdate(); });
}

} // namespace ui
